/*
 * Runs the weekly-quests behavior trees without a frame loop, against the fixture's hand-moved
 * clock. A test prepares the week and configuration, starts a tree through Start, then alternates
 * clock advances with Tick and reads the outcome from the profile, the recorded analytics and the
 * log. Time stands still between advances, so the number of ticks alone makes nothing expire, and
 * repeated ticks show that an event is not sent twice.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/PlayTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsFixture.h"

namespace Client::Runtime::Testing {
namespace {

using ::testing::HasSubstr;
using Engine::TimeSpan;

// A tree component of the fixture's scene, ticked by hand: Tick runs one frame's tick.
struct WeeklyTreesTest : WeeklyQuestsFixture {
    std::shared_ptr<CurrentActivityState> activity = std::make_shared<CurrentActivityState>();
    // Empty until Start has run, so Tick must come after StartDispatcher or Start. Held as a
    // member because the tree has to outlive the helper that built it.
    BehaviorTree::NodePtr root;

    // The GameObject::Create calls in the tests need an active scene to put their objects in, so
    // one is made before any test body runs.
    WeeklyTreesTest() { runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("WeeklyQuestsDispatcher")); }

    void StartDispatcher() {
        auto& tree = Engine::GameObject::Create("WeeklyQuestsDispatcher").AddComponent<WeeklyQuestsDispatcherBehaviorTree>();
        tree.m_playerProfile = profile;
        tree.m_weeklyQuestsService = service;
        tree.m_sendEventStartAnalyticsEventCommand = std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(sender, profile);
        tree.m_sendEventEndAnalyticsEventCommand = std::make_shared<Analytics::SendEventEndAnalyticsEventCommand>(sender, profile);
        tree.m_currentActivityState = activity;
        // Comes after the assignments above, because the tree is built and started here and works
        // with the members it finds.
        Start(tree.Execute());
    }
    void Start(BehaviorTree::NodePtr node) {
        root = std::move(node);
        root->OnStart();
    }
    void Tick(int ticks = 1) {
        // Both trees are meant to go on for as long as they are ticked, so a Success or Failure
        // status is an error. The assertion leaves this helper, not the calling test, which runs
        // on with the failure recorded.
        for (int n = 0; n < ticks; ++n) ASSERT_EQ(root->Execute(), BehaviorTree::NodeStatus::Running);
    }
};

TEST_F(WeeklyTreesTest, ANewPlayerGetsTheFirstWeekOnTheFirstTickWithAStartAndNoEnd) {
    activity->SetValue("Lobby");
    StartDispatcher();
    Tick();
    EXPECT_EQ(Week().CurrentWeekIndex(), 1);
    EXPECT_TRUE(Sent("Event_End").empty());
    const auto start = Sent("Event_Start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_THAT(start[0], HasSubstr("Event_Start | event_id= | Journey | Lobby"));
    // Five further ticks at the same time must leave the count of starts at one.
    Tick(5);
    EXPECT_EQ(Sent("Event_Start").size(), 1u);
}

// Twenty days hold two full weeks and six days, yet the index moves from 1 to 2 and no week is
// made up for the absence. The new end counts from the moment of return: the clock stands at 21
// March 12:00, so the week ends on 28 March 12:00.
TEST_F(WeeklyTreesTest, TwentyDaysAwayGiveOneWeekEndingSevenDaysLaterWithOneEndAndOneStart) {
    configuration.StartQuests.Set(2, {{"levels", {}, {}}});
    Serve();
    service->GenerateNewWeek();
    // The hammer's objective is 3, so this completes it and leaves the row and levels quests open,
    // the 2 that the end event reports.
    Week().SetProgress("use_hammer", 3);
    clock->Advance(TimeSpan::FromDays(20));
    activity->SetValue("GameField");
    StartDispatcher();
    Tick(3);
    EXPECT_EQ(Week().CurrentWeekIndex(), 2);
    EXPECT_EQ(Week().EndDate(), Now() + TimeSpan::FromDays(7));
    const auto end = Sent("Event_End");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_THAT(end[0], HasSubstr("Event_End | event_id= | Journey | Game_Screen"));
    EXPECT_THAT(end[0], HasSubstr("mission_objective=2")) << "two quests left open";
    EXPECT_EQ(Sent("Event_Start").size(), 1u);
}

TEST_F(WeeklyTreesTest, ABrokenConfigurationIsLoggedOnceAndRetriedEveryMinuteUntilMended) {
    service->GenerateNewWeek();
    // No template is stored under "missing", so generating week 2 fails until the entry is
    // replaced below.
    configuration.StartQuests.Set(2, {{"missing", {}, {}}});
    Serve();
    clock->Advance(TimeSpan::FromDays(7));
    // Drops what was logged during the setup, so the count below covers the dispatcher's run
    // alone.
    log->Clear();
    StartDispatcher();
    // 120 ticks over ten minutes give the minute-wise retry many chances to fail, but the log may
    // hold one error. The old week's end is sent once although no new week can follow it yet.
    for (int second = 0; second < 600; second += 5) {
        Tick();
        clock->Advance(TimeSpan::FromSeconds(5));
    }
    EXPECT_EQ(Week().CurrentWeekIndex(), 1);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(Sent("Event_End").size(), 1u);
    EXPECT_TRUE(Sent("Event_Start").empty());

    configuration.StartQuests.Set(2, {{"levels", {}, {}}});
    Serve();
    // Thirteen ticks at 0, 5, ... 60 seconds span a full minute, so a retry falls among them
    // wherever the last one was.
    for (int second = 0; second <= 60; second += 5) {
        Tick();
        clock->Advance(TimeSpan::FromSeconds(5));
    }
    EXPECT_EQ(Week().CurrentWeekIndex(), 2);
    EXPECT_EQ(Sent("Event_End").size(), 1u);
    EXPECT_EQ(Sent("Event_Start").size(), 1u);
}

TEST_F(WeeklyTreesTest, TheMinuteCounterAddsOneForEachFullMinuteAfterTheLevelAppeared) {
    configuration.WeeklyQuests.Set("minutes", Template("play_n_minutes", 10, 5));
    configuration.StartQuests.Set(1, {{"minutes", {}, {}}});
    Serve();
    service->GenerateNewWeek();
    auto appeared = std::make_shared<LevelAppearedState>();
    auto& timer = Engine::GameObject::Create("PlayTimer").AddComponent<PlayTimerBehaviorTree>();
    timer.m_weeklyQuestsObserver = observer;
    timer.m_levelAppearedState = appeared;
    Start(timer.Execute());
    // The week's quests are found by type: "minutes" is merely the configuration key that the
    // start list refers to.
    const auto minutes = [&] { return (*Week().Quests().Find("play_n_minutes"))->QuestProgress(); };
    clock->Advance(TimeSpan::FromMinutes(5));
    Tick();
    EXPECT_EQ(minutes(), 0) << "the level has not appeared";
    appeared->SetValue(true);
    // The tree first sees the level here, with the clock unmoved, so the minute starts at this
    // point and the five minutes before it do not count.
    Tick();
    clock->Advance(TimeSpan::FromSeconds(59));
    Tick();
    EXPECT_EQ(minutes(), 0);
    clock->Advance(TimeSpan::FromSeconds(1) + TimeSpan::FromMilliseconds(1)); // the first frame past the minute
    Tick();
    EXPECT_EQ(minutes(), 1);
    // This makes 119.001 seconds since the level appeared, still short of the second full minute.
    clock->Advance(TimeSpan::FromSeconds(59));
    Tick();
    EXPECT_EQ(minutes(), 1) << "the next minute counts from the last one's end";
}

} // namespace
} // namespace Client::Runtime::Testing
