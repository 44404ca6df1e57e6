/*
 * Follows the frame rate from the counter to its two consumers, a coloured label and a debug page.
 * Both are wired to the same counter, the label's presenter by direct reference and the page
 * through the container. Virtual frames of a chosen length then make the rate predictable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/debugmenu/BuiltIn/FpsCounterModel.h"
#include "packages/debugmenu/BuiltIn/FpsCounterPresenter.h"
#include "packages/debugmenu/BuiltIn/FpsDebugClass.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/engine/Ui/UiTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

using FpsCounterTest = Engine::Testing::UiTest;

TEST_F(FpsCounterTest, TheRateInVirtualTimeColoursTheLabelAndFeedsThePage) {
    auto& counter = Engine::GameObject::Create("Counter").AddComponent<FpsCounterModel>();
    auto& label = Element("Fps", {}, {200, 40}).GetGameObject().AddComponent<Engine::TextLabel>();
    auto& presenter = label.GetGameObject().AddComponent<FpsCounterPresenter>();
    presenter.m_counter = Engine::Ref<FpsCounterModel>(&counter);
    presenter.m_text = Engine::Ref<Engine::TextLabel>(&label);
    Engine::DiContainer container;
    auto menu = std::make_shared<MainDebugMenu>();
    container.Bind<MainDebugMenu, IDebugObjectsContainer>().FromInstance(menu);
    container.Bind<FpsCounterModel>().FromInstance(Engine::Ref<FpsCounterModel>(&counter));
    auto page = std::make_shared<FpsDebugClass>(container); // takes the counter the context binds
    // Injection comes before Initialize, because the page registers itself in the bound menu
    // during initialization.
    page->Inject(container);
    page->Initialize();
    EXPECT_EQ(menu->Tabs().GetCount(), 1u) << "registered";
    int changes = 0;
    // Connected after the wiring, so only changes raised from here on are counted.
    Engine::Connection c = counter.Changed().Connect([&](int) { ++changes; });

    struct Case {
        int framesPerSecond;
        int low, high;
        Engine::Color colour;
    };
    // The ranges allow one frame less than nominal. At 60 frames a second the step is truncated to
    // 16,666,666 ns, and a measuring window need not line up with the frames.
    const Case cases[] = {
        {60, 59, 60, {0, 1, 0, 1}},
        {20, 19, 20, {1, 0.92156863f, 0.015686275f, 1}},
        {10, 9, 10, {1, 0, 0, 1}},
    };
    for (const Case& k : cases) {
        // Twice the rate gives about two seconds of virtual time in each case, for example 120
        // frames at 60 or 20 frames at 10, so the previous case's rate is replaced.
        driver.Step(k.framesPerSecond * 2, std::chrono::nanoseconds(1'000'000'000 / k.framesPerSecond));
        EXPECT_GE(counter.FrameRate(), k.low) << k.framesPerSecond;
        EXPECT_LE(counter.FrameRate(), k.high) << k.framesPerSecond;
        EXPECT_EQ(label.GetText(), "FPS: " + std::to_string(counter.FrameRate()));
        EXPECT_EQ(label.GetColor(), k.colour) << k.framesPerSecond;
        EXPECT_EQ(page->Fps(), static_cast<float>(counter.FrameRate())) << "the page follows the counter";
    }
    // The three ranges do not overlap, so the rate must move for each case. Intermediate rates may
    // add further calls, hence a lower bound.
    EXPECT_GE(changes, 3) << "each new rate is raised";
    page->Dispose();
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
