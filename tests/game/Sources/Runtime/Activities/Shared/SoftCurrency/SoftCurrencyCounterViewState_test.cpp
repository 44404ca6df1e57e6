#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

using namespace std::chrono_literals;

// A counter with its label, woken with a profile of 1000 coins; frames of 1 ms.
struct CoinsCounterTest : Engine::Testing::EngineTest {
    CoinsCounterTest() {
        profile->SetSoftCurrency(1000);
        runtime.ApplicationContext().Bind<PlayerProfile>().FromInstance(profile);
        Engine::GameObject& object = Engine::GameObject::Create("Counter");
        label = &Engine::GameObject::Create("Amount", &object.GetTransform()).AddComponent<Engine::TextLabel>();
        auto& made = runtime.ApplicationContext().InstantiateComponent<SoftCurrencyCounterViewState>(object);
        made.m_coinsText = Engine::Ref<Engine::TextLabel>(label);
        counter = &made;
    }
    // Frames until the label shows `target` (at most a second); the virtual time they took.
    std::chrono::milliseconds CountTo(int target) {
        std::chrono::milliseconds took{0};
        while (label->GetText() != std::to_string(target) && took < 1000ms) {
            driver.Step(1, 1ms);
            took += 1ms;
        }
        return took;
    }

    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player");
    Engine::TextLabel* label = nullptr;
    SoftCurrencyCounterViewState* counter = nullptr;
};

TEST_F(CoinsCounterTest, WakesShowingTheProfilesBalance) {
    EXPECT_EQ(counter->Value(), 1000);
    EXPECT_EQ(counter->DisplayedValue(), 1000);
}

// Up to the threshold a change runs at 1000 coins a second; beyond it every change takes
// the threshold's time. The label follows every step.
TEST_F(CoinsCounterTest, ACountLastsAsLongAsItsSizeAllowsUpToTheThreshold) {
    struct Case {
        int change;
        std::chrono::milliseconds lasts;
    };
    for (const Case c : {Case{20, 20ms}, Case{50, 50ms}, Case{5000, 50ms}, Case{-30, 30ms}}) {
        SCOPED_TRACE(c.change);
        const int from = counter->DisplayedValue();
        const int target = from + c.change;
        counter->SetValue(target);
        EXPECT_EQ(counter->Value(), target);
        driver.Step(2, 1ms); // the count begins on the next frame and moves on the one after
        const int firstStep = counter->DisplayedValue();
        EXPECT_NE(firstStep, from) << "the count moves";
        EXPECT_NE(firstStep, target) << "not in one jump";
        EXPECT_EQ(label->GetText(), std::to_string(firstStep));
        const auto took = CountTo(target) + 1ms; // the frame it began on moved nothing
        EXPECT_GE(took, c.lasts - 1ms);
        EXPECT_LE(took, c.lasts + 2ms);
    }
}

TEST_F(CoinsCounterTest, ANewTargetMidCountStartsFromTheNumberOnScreen) {
    counter->SetValue(1040);
    driver.Step(10, 1ms);
    const int shown = counter->DisplayedValue();
    ASSERT_GT(shown, 1000);
    ASSERT_LT(shown, 1040);
    counter->SetValue(900);
    EXPECT_EQ(counter->DisplayedValue(), shown) << "the running count is killed where it stands";
    driver.Step(2, 1ms);
    EXPECT_LT(counter->DisplayedValue(), shown) << "counting down from the number shown, not from 1040";
    EXPECT_GT(counter->DisplayedValue(), 900);
    const auto took = 2ms + CountTo(900);
    EXPECT_LE(took, 53ms);
    driver.Step(60, 1ms);
    EXPECT_EQ(label->GetText(), "900");
}

TEST_F(CoinsCounterTest, AnEqualTargetAfterAFinishedCountChangesNothing) {
    counter->SetValue(1010);
    CountTo(1010);
    driver.Step(5, 1ms);
    label->SetText("untouched");
    counter->SetValue(1010);
    driver.Step(5, 1ms);
    EXPECT_EQ(label->GetText(), "untouched");
}

TEST_F(CoinsCounterTest, ADestroyedCounterStopsItsCount) {
    counter->SetValue(5000);
    Engine::Object::Destroy(&counter->GetGameObject());
    driver.Step(100, 1ms);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace Client::Runtime
