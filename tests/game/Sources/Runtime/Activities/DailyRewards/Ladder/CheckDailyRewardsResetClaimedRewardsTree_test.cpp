#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Ladder/CheckDailyRewardsResetClaimedRewardsTree.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetDailyQuestsProgressCommand.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/Ladder/LadderWorld.h"

namespace Client::Runtime::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Engine::DateTime;
using Engine::TimeSpan;

struct LadderTest : ::testing::Test, LadderWorld {
    void ExpectFresh() {
        EXPECT_EQ(Record().CompletedRvRewardId(), 0);
        EXPECT_EQ(Record().FreeRewardResetAt(), DateTime::MinValue());
        EXPECT_EQ(Record().AllRewardsResetAt, DateTime::MinValue());
        EXPECT_EQ(Record().LteAutoShowNumber, 0);
    }
};

// Only the run that began as a new player's sends the first cycle start, whether or not the
// start-up has counted the session by the time the dispatcher loads.
TEST(LadderFirstRun, TheFirstCycleStartGoesOutOnceForTheRunThatBeganAsANewPlayers) {
    struct Case {
        const char* name;
        bool firstRun; // the start-up found SessionsCount 0
        int sessions;  // when the dispatcher loads
        const char* activity;
        std::size_t starts;
        std::string start; // how it begins
    };
    const std::vector<Case> cases = {
        {"a new player, the session counted before the load", true, 1, "Lobby", 1, "Event_Start | event_id= | Journey | Lobby |"},
        {"a new player, not counted yet", false, 0, "GameField", 1, "Event_Start | event_id= | Journey | Game_Screen |"},
        {"a returning player", false, 5, "Lobby", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LadderWorld world;
        world.firstRun->SetValue(c.firstRun);
        world.profile->SessionsCount = c.sessions;
        world.activity->SetValue(c.activity);
        world.Load();
        world.Frame(30);
        const std::vector<std::string> starts = world.Sent("Event_Start");
        ASSERT_EQ(starts.size(), c.starts);
        for (const std::string& start : starts) {
            EXPECT_EQ(start.rfind(c.start, 0), 0u) << start;
            EXPECT_THAT(start, HasSubstr("type=\"DailyRewards\""));
        }
        EXPECT_TRUE(world.Sent("Event_End").empty());
        EXPECT_TRUE(world.Errors().empty()) << ::testing::PrintToString(world.Errors());
    }
}

// Closed while the cycle ran out: the first tick reports the old cycle against the ladder it
// ran on, clears the record, pins the new ladder and starts the next cycle.
TEST_F(LadderTest, ACycleThatEndedWhileClosedEndsOnTheFirstTickAndTheNextStartsOnTheNewLadder) {
    ASSERT_TRUE(snapshot.Write(*Ladder(4, 1)));
    Record().SetCompletedRvRewardId(3);
    Record().SetFreeRewardResetAt(Now().AddHours(3));
    Record().AllRewardsResetAt = Now().AddHours(-1);
    Record().LteAutoShowNumber = 2;
    activity->SetValue("GameField");
    Load();

    EXPECT_THAT(Names(), ElementsAre("Event_End", "Event_Start"));
    ASSERT_EQ(Sent("Event_End").size(), 1u);
    EXPECT_THAT(Sent("Event_End")[0], HasSubstr("Event_End | event_id=3 | Journey | Game_Screen"));
    EXPECT_THAT(Sent("Event_End")[0], HasSubstr("mission_objective=1")) << "four items, three claimed";
    ExpectFresh();
    const auto pinned = snapshot.Read<DailyRewardsConfiguration>();
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->Items.size(), 6u) << "the snapshot holds the downloaded ladder";
    EXPECT_EQ(provider->Configuration()->Items.size(), 6u);

    Later(TimeSpan::FromHours(30));
    EXPECT_EQ(Names().size(), 2u) << "nothing is due again";
}

// A free item claimed late in a cycle comes back when the cycle ends, not when its own
// cooldown would have.
TEST_F(LadderTest, AFreeCooldownRunningPastTheCycleEndEndsWithTheCycle) {
    const DateTime freeEnd = Now().AddHours(5);
    Record().SetCompletedRvRewardId(1);
    Record().AllRewardsResetAt = Now().AddHours(1);
    Record().SetFreeRewardResetAt(freeEnd);
    Load();
    Later(TimeSpan::FromMinutes(59));
    EXPECT_EQ(Record().FreeRewardResetAt(), freeEnd);
    EXPECT_TRUE(Names().empty());

    Later(TimeSpan::FromMinutes(1));
    ExpectFresh();
    EXPECT_THAT(Names(), ElementsAre("Event_End", "Event_Start"));
}

// The reset loop runs first: it clears both dates, and the cooldown loop finds nothing left on
// that tick or later (two record writes, one reset).
TEST_F(LadderTest, BothDatesDueOnOneTickMakeOneReset) {
    Record().SetCompletedRvRewardId(2);
    Record().AllRewardsResetAt = Now().AddHours(1);
    Record().SetFreeRewardResetAt(Now().AddHours(1));
    Record().LteAutoShowNumber = 4;
    Load();
    Later(TimeSpan::FromHours(2));
    ExpectFresh();
    EXPECT_EQ(changes, 2) << "CompletedRvRewardId and FreeRewardResetAt written once each";
    EXPECT_THAT(Names(), ElementsAre("Event_End", "Event_Start"));
    Frame(10);
    EXPECT_EQ(changes, 2);
}

// The free cooldown's end touches the free date and the counter only.
TEST_F(LadderTest, TheFreeCooldownEndClearsOnlyTheFreeDate) {
    const DateTime cycleEnd = Now().AddHours(10);
    Record().SetCompletedRvRewardId(2);
    Record().AllRewardsResetAt = cycleEnd;
    Record().SetFreeRewardResetAt(Now().AddHours(1));
    Record().LteAutoShowNumber = 3;
    Load();
    Later(TimeSpan::FromMinutes(59));
    EXPECT_NE(Record().FreeRewardResetAt(), DateTime::MinValue());
    EXPECT_EQ(changes, 0);

    Later(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Record().FreeRewardResetAt(), DateTime::MinValue());
    EXPECT_EQ(Record().LteAutoShowNumber, 0);
    EXPECT_EQ(Record().CompletedRvRewardId(), 2);
    EXPECT_EQ(Record().AllRewardsResetAt, cycleEnd);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Names().empty()) << "no cycle event for the free item";
}

// The whole row claimed: nothing moves until the cycle's end, then the ladder starts again.
TEST_F(LadderTest, AWholeRowClaimedWaitsForTheReset) {
    ASSERT_TRUE(snapshot.Write(*Ladder(4, 1)));
    Record().SetCompletedRvRewardId(3);
    Record().AllRewardsResetAt = Now().AddHours(2);
    Load();
    for (int minute = 1; minute < 120; ++minute) Later(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Record().CompletedRvRewardId(), 3);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Names().empty());

    Later(TimeSpan::FromMinutes(1));
    ExpectFresh();
    ASSERT_EQ(Sent("Event_End").size(), 1u);
    EXPECT_THAT(Sent("Event_End")[0], HasSubstr("event_id=3"));
}

// A new Version at start-up resets the record mid-cycle (the version check's reset): the
// abandoned cycle never ends through the dispatcher, and the next one runs on the new ladder.
TEST_F(LadderTest, ANewVersionResetsMidCycleAndTheNextCycleRunsOnTheNewLadder) {
    ASSERT_TRUE(snapshot.Write(*Ladder(4, 1)));
    Record().SetCompletedRvRewardId(2);
    Record().AllRewardsResetAt = Now().AddHours(10);
    Record().SetFreeRewardResetAt(Now().AddHours(1));
    downloaded = Ladder(6, 2);
    ResetDailyQuestsProgressCommand(profile, provider, nullptr).Execute();
    ExpectFresh();
    Load();
    Later(TimeSpan::FromHours(11));
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(provider->Configuration()->Version, 2);

    Record().AllRewardsResetAt = Now().AddHours(1); // a video claim of the new cycle
    Record().SetCompletedRvRewardId(1);
    Later(TimeSpan::FromHours(1));
    ASSERT_EQ(Sent("Event_End").size(), 1u);
    EXPECT_THAT(Sent("Event_End")[0], HasSubstr("event_id=1"));
    EXPECT_THAT(Sent("Event_End")[0], HasSubstr("mission_objective=5")) << "six items, one claimed";
}

// The game's scene table builds "DailyRewardsDispatcher" with the reset tree, not the empty
// scene that fills names without a builder.
TEST_F(LadderTest, TheGameTableBuildsTheDispatcherWithTheResetTree) {
    BehaviorTree::Engine::Assets::GameSceneTable table;
    BootstrapScenes::AddBuiltScenes(table);
    const std::vector<std::string> missing = table.MissingBuilders();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), std::string(BootstrapScenes::DailyRewardsDispatcher)), 0);
    BootstrapScenes::AddBuilders(table);
    table.RegisterInto(runtime.Scenes());
    Record().AllRewardsResetAt = Now().AddSeconds(-1);
    Load();
    EXPECT_NE(runtime.Scenes().FindObjectOfType<CheckDailyRewardsResetClaimedRewardsTree>(true), nullptr);
    EXPECT_THAT(Names(), ElementsAre("Event_End", "Event_Start"));
}

} // namespace
} // namespace Client::Runtime::Testing
