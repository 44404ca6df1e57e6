/*
 * Checks the countdown that the calendar window shows once no day up to today is left open. The
 * tests fill in the progress data, set the local clock, open the window and then read three
 * things: whether the timer's object is shown, its text, and whether its tree is running. One test
 * crosses midnight and follows the scene requests in loads to see the window replaced. Progress
 * and clock have to be set before Open in these tests, because the window chooses between a
 * selected day and the timer as it opens.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWindowWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using namespace std::chrono_literals;

// Today is 10 March 2026 unless a test says otherwise.
struct WindowTimerTest : CalendarWindowWorld {
    std::string TimerText() { return View().TimerObject()->GetTransform().GetChild(0).GetGameObject().GetComponent<Engine::TextLabel>()->GetText(); }
    Engine::Ref<Engine::GameObject> TimerTreeObject() {
        auto timer = Find<DailyChallengeWindowTimerTree>();
        return timer ? Engine::Ref<Engine::GameObject>(&timer->GetGameObject()) : Engine::Ref<Engine::GameObject>();
    }
    // A missing timer object or a missing instruction counts as not running, so a test may ask
    // this after the window has been replaced.
    bool TimerRunning() {
        auto object = TimerTreeObject();
        auto instruction = object ? object->GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>() : nullptr;
        return instruction && instruction->Status() == BehaviorTree::NodeStatus::Running;
    }
};

TEST_F(WindowTimerTest, WithEveryDaySoFarDoneTheTimerCountsDownToMidnight) {
    struct Case {
        DateTime at;
        const char* shown;
    };
    CompleteDays(2026, 3, 1, 10);
    SetLocalNow(DateTime(2026, 3, 10, 20, 0, 0));
    Open();
    ASSERT_TRUE(Shown(View().TimerObject()));
    EXPECT_EQ(DayClickRuns().size(), 1u);
    EXPECT_FALSE(DayClickRuns()[0]) << "no day to select";
    EXPECT_FALSE(Shown(View().DescriptionText()));
    ASSERT_TRUE(TimerRunning());
    // The times jump backwards as well as forwards, so the text has to come from the clock and not
    // from a running count. At 22:59:59 there are 1:00:01 left, shown as "1h 0m"; two seconds
    // later 59:59 are left and the form changes to "59m 59s".
    for (const Case& c : {Case{DateTime(2026, 3, 10, 23, 14, 50), "45m 10s"}, Case{DateTime(2026, 3, 10, 21, 30, 0), "2h 30m"},
                          Case{DateTime(2026, 3, 10, 22, 59, 59), "1h 0m"}, Case{DateTime(2026, 3, 10, 23, 0, 0), "1h 0m"},
                          Case{DateTime(2026, 3, 10, 23, 0, 1), "59m 59s"}, Case{DateTime(2026, 3, 10, 23, 59, 59), "0m 1s"}}) {
        SCOPED_TRACE(c.shown);
        SetLocalNow(c.at);
        Frames(1);
        EXPECT_EQ(TimerText(), c.shown);
    }
    EXPECT_EQ(loads, std::vector<std::string>{"+DailyChallenge"}) << "no reload before midnight";
}

TEST_F(WindowTimerTest, AnOpenDayUpToTodayRunsNoTimer) {
    struct Case {
        const char* name;
        int completedTo;
        bool unlockToday;
    };
    for (const Case& c : {Case{"today open", 9, false}, Case{"today unlocked, not completed", 9, true}, Case{"an earlier day open", 8, false}}) {
        SCOPED_TRACE(c.name);
        if (IsOpen()) Close();
        Data() = DailyChallengeData();
        Data().Unlocked = true;
        CompleteDays(2026, 3, 1, c.completedTo);
        // Days 1 to 8 and day 10 are completed here, which leaves day 9 as the one open day.
        if (c.completedTo == 8) Mark(DateTime(2026, 3, 10), Status::Completed);
        if (c.unlockToday) Mark(DateTime(2026, 3, 10), Status::Unlocked);
        Open();
        EXPECT_FALSE(TimerRunning());
        EXPECT_FALSE(Shown(View().TimerObject()));
        EXPECT_EQ(TimerText(), "");
    }
}

TEST_F(WindowTimerTest, PastMidnightTheWindowReloadsOnceForTheNewDay) {
    CompleteDays(2026, 3, 1, 10);
    SetLocalNow(DateTime(2026, 3, 10, 23, 59, 58));
    Open();
    // Both references are taken before midnight and asserted to be set; otherwise their being
    // empty afterwards would prove nothing.
    const Engine::Ref<Engine::GameObject> timer = TimerTreeObject();
    const Engine::Ref<DailyChallengeWindowView> before = Find<DailyChallengeWindowView>();
    ASSERT_TRUE(timer && before);

    // Two seconds remain, so midnight falls inside these three; the extra frames let the unload
    // and the load finish.
    driver.StepFor(3s, 100ms);
    Frames(20);
    EXPECT_EQ(loads, (std::vector<std::string>{"+DailyChallenge", "-DailyChallenge", "+DailyChallenge"}));
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(before) << "a new window";
    EXPECT_FALSE(timer) << "the old timer's object destroyed itself";
    ASSERT_EQ(DayClickRuns().size(), 1u);
    ASSERT_TRUE(DayClickRuns()[0]);
    EXPECT_EQ(DayClickRuns()[0]->Date(), DateTime(2026, 3, 11)) << "the new day selected";
    EXPECT_FALSE(Shown(View().TimerObject()));
    EXPECT_FALSE(TimerRunning()) << "the new day is open";
    EXPECT_EQ(Data().LastOpenDate, DateTime(2026, 3, 11));

    driver.StepFor(2s, 100ms);
    EXPECT_EQ(loads.size(), 3u) << "reloaded once";
}

TEST_F(WindowTimerTest, TheTimeLeftReadsMinutesAndSecondsBelowAnHourElseHoursAndMinutes) {
    using Engine::TimeSpan;
    EXPECT_EQ(DailyChallengeWindowTimerTree::TimeLeftText(TimeSpan::FromSeconds(45 * 60 + 10)), "45m 10s");
    EXPECT_EQ(DailyChallengeWindowTimerTree::TimeLeftText(TimeSpan::FromMinutes(150)), "2h 30m");
    // Fractions are cut off, not rounded: 59.9 seconds must not become "1m 0s".
    EXPECT_EQ(DailyChallengeWindowTimerTree::TimeLeftText(TimeSpan::FromSeconds(59.9)), "0m 59s");
}

} // namespace
} // namespace Client::Runtime::Testing
