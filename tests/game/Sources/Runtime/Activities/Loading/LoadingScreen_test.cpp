#include <exception>

#include <gtest/gtest.h>

#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/UiSystem.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Loading/UpdateLoaderProgressBarCommand.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/support/PlayerEye.h"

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

// Until it has faded out, the loading screen is above every screen: its backdrop is drawn last
// over the whole screen and takes the press meant for a button below, even one on a canvas
// as high as the scene-load overlay.
TEST_F(LoadingScreenTest, TheLoadingScreenCoversEveryScreenUntilItGoes) {
    runtime.Scenes().LoadWithBuilder("Loading", BootstrapScenes::BuildLoadingScreen, Engine::LoadSceneMode::Additive,
                                     [this](const Engine::Scene&, std::exception_ptr) {
                                         if (auto tree = runtime.Scenes().FindObjectOfType<LoaderBehaviorTree>()) tree->GetGameObject().SetActive(false);
                                     });
    Engine::GameObject& canvas = Look::Canvas("FirstScreen", nullptr, 1000);
    Engine::GameObject& play = Look::Stretched("Play", canvas.GetTransform(), {0.2f, 0.12f}, {0.8f, 0.2f});
    Look::Button(play, "Play", Look::Palette::Button, Look::FontSize::Heading);
    driver.Step(3);
    const Engine::DrawList& frame = renderer->LastFrame();
    int backdropAt = -1, lastOfScreen = -1;
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        const Engine::DrawCommand& c = frame.commands[i];
        if (c.source == "LoadingBackdrop") backdropAt = static_cast<int>(i);
        if (c.object && Engine::Testing::PlayerEye::IsBelow(c.object, &canvas)) lastOfScreen = static_cast<int>(i);
    }
    ASSERT_GE(backdropAt, 0) << "the loading screen has no backdrop";
    ASSERT_GE(lastOfScreen, 0) << "the screen below is not drawn";
    EXPECT_GT(backdropAt, lastOfScreen) << "the screen below is drawn over the loading screen";
    const Engine::Rect covered = frame.commands[static_cast<std::size_t>(backdropAt)].Bounds();
    EXPECT_LE(covered.xMin(), 0.0f);
    EXPECT_LE(covered.yMin(), 0.0f);
    EXPECT_GE(covered.xMax(), 720.0f);
    EXPECT_GE(covered.yMax(), 1280.0f);
    const Engine::RaycastResult top = Engine::UiSystem::Raycast({360, 1280 * 0.16f});
    ASSERT_TRUE(top.gameObject);
    EXPECT_FALSE(Engine::Testing::PlayerEye::IsBelow(top.gameObject.Get(), &canvas)) << "Play takes the press through the loading screen";
}

} // namespace
} // namespace Client::Runtime::Testing
