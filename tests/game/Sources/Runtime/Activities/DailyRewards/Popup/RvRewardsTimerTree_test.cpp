/*
 * Follows the video cycle's countdown in the opened popup and what it does to the completed id.
 * Tests write the cycle's end into the record, step the clock and compare the timer text. Two
 * situations must stay apart: a cycle that was never recorded, and one that has ended but still
 * awaits the dispatcher's reset.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupWorld.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

struct RvTimerTest : DailyRewardsPopupWorld {
    bool TimerShown() { return Object(DailyRewardsPopupScene::RvTimerObject)->ActiveSelf(); }
    std::string TimerText() { return Text(DailyRewardsPopupScene::RvTimerTextObject); }
};

TEST_F(RvTimerTest, ARunningCycleCountsDownAndLeavesTheResetToTheDispatcher) {
    SetRow(3);
    Record().AllRewardsResetAt = now + Engine::TimeSpan::FromSeconds(90);
    Record().SetCompletedRvRewardId(2);
    Open();
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(TimerText(), "00:01:30");
    driver.StepFor(30s, 100ms);
    EXPECT_EQ(TimerText(), "00:01:00");

    // With the 30 seconds before, 91 have passed, one more than the cycle's 90.
    driver.StepFor(61s, 100ms);
    EXPECT_FALSE(TimerShown());
    // Clearing the id here would let the cycle's end be reported with nothing claimed.
    EXPECT_EQ(Record().CompletedRvRewardId(), 2);
}

TEST_F(RvTimerTest, ACycleStartedWhileOpenIsCountedDown) {
    SetRow(3);
    Record().AllRewardsResetAt = Engine::DateTime::MinValue();
    Open();
    EXPECT_FALSE(TimerShown());
    // The first video claim of a cycle records its end.
    Record().AllRewardsResetAt = now + Engine::TimeSpan::FromHours(2);
    // After 0.2 seconds the remainder is just under two hours, and dropping the fraction gives
    // 01:59:59.
    driver.StepFor(200ms, 100ms);
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(TimerText(), "01:59:59");
}

TEST_F(RvTimerTest, WithNoRunningCycleOnlyAnUnrecordedCycleHasItsIdCleared) {
    struct Case {
        const char* name;
        Engine::DateTime resetAt;
        int idAfter;
    };
    SetRow(3);
    // Both cases start with id 3. MinValue means no cycle, so the id is cleared to 0; an end 10
    // seconds ago keeps it at 3.
    for (const Case& c : {Case{"no cycle recorded", Engine::DateTime::MinValue(), 0},
                          Case{"a cycle ended, not yet reset by the dispatcher", now - Engine::TimeSpan::FromSeconds(10), 3}}) {
        SCOPED_TRACE(c.name);
        Record().AllRewardsResetAt = c.resetAt;
        Record().SetCompletedRvRewardId(3);
        Open();
        EXPECT_FALSE(TimerShown());
        EXPECT_EQ(Record().CompletedRvRewardId(), c.idAfter);
        Close();
    }
}

} // namespace
} // namespace Client::Runtime::Testing
