#include <exception>

#include <gtest/gtest.h>

#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Loading/UpdateLoaderProgressBarCommand.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

struct LoadingScreenTest : Engine::Testing::EngineTest {
    LoadingScreenTest() {
        Engine::Screen::SetSize(720, 1280);
        runtime.SetRenderer(renderer);
    }
    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
};

// The percent label sits above the bar and is drawn after it: a full fill never paints over
// the number (the label and the fill once shared one rectangle and one colour).
TEST_F(LoadingScreenTest, ThePercentLabelIsDrawnAboveTheBarNeverUnderItsFill) {
    // The screen alone: its loader (whose tree needs the application's states) stays off, and
    // the test sets the bar.
    runtime.Scenes().LoadWithBuilder("Loading", BootstrapScenes::BuildLoadingScreen, Engine::LoadSceneMode::Additive,
                                     [this](const Engine::Scene&, std::exception_ptr) {
                                         if (auto tree = runtime.Scenes().FindObjectOfType<LoaderBehaviorTree>()) tree->GetGameObject().SetActive(false);
                                     });
    driver.Step(3);
    Engine::Ref<UpdateLoaderProgressBarCommand> progress = runtime.Scenes().FindObjectOfType<UpdateLoaderProgressBarCommand>(true);
    ASSERT_TRUE(progress);
    progress->m_fillImage->SetFillAmount(1.0f);
    progress->m_percentLabel->SetText("100");
    driver.Step();
    const Engine::DrawList& frame = renderer->LastFrame();
    int fillAt = -1, labelAt = -1;
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        if (frame.commands[i].source == "ProgressFill") fillAt = static_cast<int>(i);
        if (frame.commands[i].source == "ProgressLabel") labelAt = static_cast<int>(i);
    }
    ASSERT_GE(fillAt, 0);
    ASSERT_GE(labelAt, 0);
    const Engine::DrawCommand& fill = frame.commands[static_cast<std::size_t>(fillAt)];
    const Engine::DrawCommand& label = frame.commands[static_cast<std::size_t>(labelAt)];
    EXPECT_EQ(label.text, "100");
    EXPECT_GT(labelAt, fillAt) << "the label is drawn after the fill";
    EXPECT_GE(label.Bounds().yMin(), fill.Bounds().yMax()) << "the label lies above the bar";
    EXPECT_NE(label.color, fill.color);
}

} // namespace
} // namespace Client::Runtime::Testing
