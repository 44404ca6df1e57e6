/*
 * Checks the effect that counts a number up or down in a label. Count steps a play to its end and
 * collects the texts shown, which the tests compare with the start and end values. A play that has
 * run out or been completed leaves the start value at the end value, so the next one counts on
 * from there. The last test covers nodes that copy a property's value into the counter when they
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/TextCounterEffect.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Tween {
namespace {

using ::Engine::Ref;

struct TextCounterTest : ::Effects::Testing::EffectTest {
    ::Engine::TextLabel& label = Object("Label").AddComponent<::Engine::TextLabel>();
    TextCounterEffect& counter = Object("Counter").AddComponent<TextCounterEffect>();

    TextCounterTest() {
        counter.SetTarget(Ref<::Engine::TextLabel>(label));
        // 16 frames, well within the 100 that Count allows.
        counter.SetDuration(0.25f);
        // Not a number, so a label that no step has written to is easy to tell apart.
        label.SetText("old");
    }
    // The texts the label shows, frame by frame, until the play ends.
    std::vector<std::string> Count(::Engine::Task<> play) {
        std::vector<std::string> shown;
        // The limit turns a play that never ends into a failed check below instead of an endless
        // loop.
        for (int frame = 0; frame < 100 && !play.IsCompleted(); ++frame) {
            Step();
            // A number that stays for several frames is kept once. The strict comparison in the
            // test from 10 to 25 relies on this.
            if (shown.empty() || shown.back() != label.GetText()) shown.push_back(label.GetText());
        }
        EXPECT_TRUE(play.IsCompletedSuccessfully());
        return shown;
    }
};

TEST_F(TextCounterTest, CountsInWholeNumbersToTheEndThenOnFromThere) {
    counter.StartValue() = 10;
    counter.EndValue() = 25;
    ::Engine::Task<> play = counter.PlayAsync();
    EXPECT_EQ(label.GetText(), "old") << "written only by the tween's steps";
    std::vector<std::string> shown = Count(play);
    // Start, end and at least one number between them. The ASSERT also protects front() and
    // back(), which must not be called on an empty vector.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "10");
    EXPECT_EQ(shown.back(), "25");
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i])) << shown[i];
    EXPECT_EQ(counter.StartValue(), 25);

    counter.EndValue() = 30;
    shown = Count(counter.PlayAsync());
    EXPECT_EQ(shown.front(), "25") << "a second play counts on from the last end";
    EXPECT_EQ(shown.back(), "30");
}

TEST_F(TextCounterTest, CountsDownIntoNegativeNumbersAsPlainDecimalText) {
    counter.StartValue() = 1200;
    counter.EndValue() = -1500;
    const std::vector<std::string> shown = Count(counter.PlayAsync());
    // Four digits would reveal a group separator, as in "1,200".
    EXPECT_EQ(shown.front(), "1200");
    EXPECT_EQ(shown.back(), "-1500");
}

// Complete used to leave the label at the last number a step wrote, while every other tween
// effect's target takes its end value.
TEST_F(TextCounterTest, CompleteDuringTheCountShowsTheEndValue) {
    counter.StartValue() = 0;
    counter.EndValue() = 100;
    counter.SetDuration(1.0f);
    ::Engine::Task<> play = counter.PlayAsync();
    // 10 of 64 frames, so the count is still under way.
    Step(10);
    ASSERT_NE(label.GetText(), "100");
    counter.Complete();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(label.GetText(), "100");
    EXPECT_EQ(counter.StartValue(), 100);

    // Also while the delay still runs.
    counter.StartValue() = 5;
    counter.EndValue() = 7;
    counter.SetDelay(0.5f);
    counter.PlayAsync().Forget();
    // The delay lasts 32 frames, so after 3 the count has not begun and the 7 has to come from
    // Complete.
    Step(3);
    counter.Complete();
    EXPECT_EQ(label.GetText(), "7");
}

TEST_F(TextCounterTest, ValueNodesCopyThePropertyAtEveryRun) {
    auto start = std::make_shared<::BehaviorTree::StateProperty<int>>(7);
    auto end = std::make_shared<::BehaviorTree::StateProperty<int>>(70);
    auto setStart = counter.SetStartValue(start);
    auto setEnd = counter.SetEndValue(end);
    EXPECT_EQ(counter.StartValue(), 0) << "building copies nothing";
    EXPECT_EQ(setStart->Execute(), ::BehaviorTree::NodeStatus::Success);
    setEnd->Execute();
    EXPECT_EQ(counter.StartValue(), 7);
    EXPECT_EQ(counter.EndValue(), 70);
    start->SetValue(8);
    end->SetValue(80);
    setStart->Execute();
    setEnd->Execute();
    EXPECT_EQ(counter.StartValue(), 8);
    EXPECT_EQ(counter.EndValue(), 80);
    // Null is refused while the node is being built, not when it first runs.
    EXPECT_THROW(counter.SetEndValue(nullptr), ::Engine::ArgumentNullError);

    ::Engine::DestroyImmediate(Ref<TextCounterEffect>(counter));
    // The node can outlive its counter; running it then raises an error instead of writing to a
    // destroyed component.
    EXPECT_THROW(setStart->Execute(), ::Engine::DestroyedObjectError);
}

} // namespace
} // namespace Effects::Tween
