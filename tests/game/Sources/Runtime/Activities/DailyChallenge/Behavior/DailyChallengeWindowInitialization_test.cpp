/*
 * Opens the calendar window from prepared saved data and checks what its start-up leaves behind:
 * the sound, the stamped date, the overlay and tutorial, the funnel event, the selected day and
 * the reminder setting. The data is set before Open(), because the start-up acts on it while the
 * window opens.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWindowWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Permission = SolVendar::PushNotifications::PermissionStatus;

using WindowStartUpTest = CalendarWindowWorld;

TEST_F(WindowStartUpTest, OpeningPlaysTheIntroStampsTheDayAndClearsTheWindowState) {
    SetLocalNow(DateTime(2026, 3, 10, 23, 30, 0));
    // Starts as true so that the false read after opening shows a write by the start-up, not a
    // value that was never touched.
    windowState->SetValue(true);
    Open();
    EXPECT_EQ(sounds->played, std::vector<CalendarWindow::SoundEffect>{CalendarWindow::SoundEffect::DCPopupIntro});
    EXPECT_EQ(Data().LastOpenDate, DateTime(2026, 3, 10)) << "the date, not the time";
    EXPECT_FALSE(windowState->Value());
    EXPECT_FALSE(Shown(View().InfoOverlay())) << "not a first use";
    EXPECT_FALSE(Shown(View().TutorialObject()));
    EXPECT_TRUE(Funnels().empty());
    ASSERT_EQ(DayClickRuns().size(), 1u);
    EXPECT_EQ(DayClickRuns()[0]->DayNumber(), 10);
    auto instruction = Find<DailyChallengeWindowInitialization>()->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    EXPECT_EQ(instruction->Status(), BehaviorTree::NodeStatus::Success) << "the start-up ends with the progress tree";
}

TEST_F(WindowStartUpTest, OnFirstUseTheOverlayComesFirstAndTheTutorialAndFunnelOnlyAfterItIsClosed) {
    Data().Unlocked = false;
    Open();
    EXPECT_TRUE(Shown(View().InfoOverlay()));
    // Gives a start-up that did not wait for the overlay time to run on; the tutorial, funnel and
    // day click must still be absent afterwards.
    Frames(5);
    EXPECT_FALSE(Shown(View().TutorialObject()));
    EXPECT_TRUE(Funnels().empty());
    EXPECT_TRUE(DayClickRuns().empty()) << "the day is selected only after the overlay";
    EXPECT_FALSE(Shown(View().TimerObject())) << "the page was built with the start-up";

    View().InfoOverlay()->SetActive(false); // the player closes it
    Frames(2);
    EXPECT_TRUE(Shown(View().TutorialObject()));
    EXPECT_EQ(Funnels(), std::vector<std::string>{"User_Funnel | ftue=Daily_Challenge_Unlock | Daily_Challenge | Calendar | Unlock_Level=0"});
    ASSERT_EQ(DayClickRuns().size(), 1u);
    EXPECT_EQ(DayClickRuns()[0]->DayNumber(), 10);
    // Further frames would show a funnel event that repeats; the count has to stay at one.
    Frames(5);
    EXPECT_EQ(Funnels().size(), 1u);
    EXPECT_FALSE(Data().Unlocked) << "the first play unlocks it, not the window";
}

TEST_F(WindowStartUpTest, WithoutPushPermissionTheReminderIsTurnedOffElseTheCheckmarkFollowsIt) {
    struct Case {
        Permission permission;
        bool enabledBefore, enabledAfter, checkmark;
    };
    // Permission can turn the reminder off but not on: Denied takes a saved true to false, while
    // Authorized leaves a saved false as it is. Provisional counts as granted.
    for (const Case& c : {Case{Permission::NotDetermined, true, false, false}, Case{Permission::Denied, true, false, false},
                          Case{Permission::Authorized, true, true, true}, Case{Permission::Authorized, false, false, false},
                          Case{Permission::Provisional, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.permission));
        SCOPED_TRACE(c.enabledBefore);
        // The previous case leaves its window open; closing it makes Open() run the start-up again
        // with this case's permission and flag.
        if (IsOpen()) Close();
        permission->status = c.permission;
        Data().IsNotificationsEnabled = c.enabledBefore;
        Open();
        EXPECT_EQ(Data().IsNotificationsEnabled, c.enabledAfter);
        auto start = Find<DailyChallengeWindowInitialization>();
        EXPECT_EQ(Shown(start->m_enableNotificationsCheck), c.checkmark);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
