/*
 * Exercises the streak service from choosing a configuration to paying out its milestones, against
 * a profile record, a movable clock and captured analytics. A test typically offers or installs
 * configurations, moves the clock or the progress, calls the service, and then reads the record,
 * the log and the events sent. Choosing comes first: live time-based streaks, then the rotation.
 * The later tests cover wins, restarts and claims, which depend on both the record and the active
 * configuration that matches it. Tables of cases share one fixture, so their loops reset whatever
 * an earlier case could leave behind.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"

namespace Client::Runtime::Testing {
namespace {

using ::testing::HasSubstr;
using Engine::TimeSpan;

struct StreakServiceTest : StreakFixture {};

// The window is open at both ends: start < now < end. A missing end counts as not live, and so
// does an id that the record already lists as started.
TEST_F(StreakServiceTest, ATimeBasedConfigurationIsLiveOnlyStrictlyInsideItsWindowAndOnce) {
    struct Case {
        const char* what;
        TimeSpan fromStart;
        std::optional<TimeSpan> toEnd;
        bool started;
        bool live;
    };
    const std::vector<Case> cases{
        {"inside", TimeSpan::FromHours(-1), TimeSpan::FromHours(1), false, true},
        {"StartAt at now", TimeSpan::Zero(), TimeSpan::FromHours(1), false, false},
        {"EndAt at now", TimeSpan::FromHours(-1), TimeSpan::Zero(), false, false},
        {"no EndAt", TimeSpan::FromHours(-1), std::nullopt, false, false},
        {"started before", TimeSpan::FromHours(-1), TimeSpan::FromHours(1), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Streak streak;
        // The last argument marks the streak as time-based, which is what enters "T" among the
        // events started.
        if (c.started) streak.Set("T", {}, 0, true);
        const std::optional<Engine::DateTime> end = c.toEnd ? std::optional(Now() + *c.toEnd) : std::nullopt;
        EXPECT_EQ(StreakService::TimeBasedStreakCondition(TimeBased("T", Now() + c.fromStart, end), streak, Now()), c.live);
    }
}

// GenerateNewStreak installs at once, even over a streak still running; the waiting is done in
// TryGenerateNewStreak. Time-based entries win over "A" although it is listed first. On the third
// call both are used up, and the rotation has a single entry to pick.
TEST_F(StreakServiceTest, TwoLiveTimeBasedStreaksAreInstalledInListOrderEachOnce) {
    const StreakConfiguration first = TimeBased("T1", Now() - TimeSpan::FromHours(1), Now() + TimeSpan::FromDays(3));
    const StreakConfiguration second = TimeBased("T2", Now() - TimeSpan::FromHours(1), Now() + TimeSpan::FromDays(3));
    Offer({Rotating("A"), first, second});
    service->GenerateNewStreak();
    EXPECT_EQ(Record().Id(), std::optional<std::string>("T1"));
    service->GenerateNewStreak();
    EXPECT_EQ(Record().Id(), std::optional<std::string>("T2"));
    EXPECT_EQ(Record().TimeBasedEventsStarted(), (std::vector<std::string>{"T1", "T2"}));
    service->GenerateNewStreak();
    EXPECT_EQ(Record().Id(), std::optional<std::string>("A")) << "both started: the rotation";
}

// The next entry is the one after the previous rotating id, wrapping at the end: B at index 1
// gives C, and C at index 2 gives A. An id missing from the list restarts at A. A record that has
// held just a time-based streak goes to the second entry, B, while an empty record begins with A.
TEST_F(StreakServiceTest, TheRotationFollowsThePreviousRotatingId) {
    struct Case {
        const char* what;
        std::optional<std::string> installed; // the streak before; none: a fresh profile
        bool installedTimeBased;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"previous B", "B", false, "C"},
        {"previous C wraps", "C", false, "A"},
        {"previous id no longer offered", "X", false, "A"},
        {"a streak but no previous rotating id", "T", true, "B"},
        {"no streak yet", std::nullopt, false, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case, since the previous rotating id would otherwise carry over
        // and decide the next result.
        profile->SetStreak(std::make_shared<Streak>());
        if (c.installed) Record().Set(*c.installed, {}, 0, c.installedTimeBased);
        Offer({Rotating("A"), Rotating("B"), Rotating("C")});
        service->GenerateNewStreak();
        EXPECT_EQ(Record().Id(), std::optional<std::string>(c.expected));
        EXPECT_EQ(Record().PrevNonTimeBasedStreakId(), std::optional<std::string>(c.expected));
    }
}

// The event's window closes in one hour, yet the streak gets its full day. The listener asks the
// provider for the active configuration from inside the change event, so it sees "T" only if the
// configuration was pinned before the record announced the change.
TEST_F(StreakServiceTest, AnInstalledStreakLastsItsDurationFromInstallationAndIsPinnedBeforeItsEvent) {
    StreakConfiguration late = TimeBased("T", Now() - TimeSpan::FromDays(1), Now() + TimeSpan::FromHours(1));
    late.WinStreak = {};
    late.WinStreak.Set(2, RewardsMap{{"coins", 5}});
    late.WinStreak.Set(4, RewardsMap{{"coins", 9}});
    Offer({late});
    Record().Set("old", {}, 0, false);
    std::optional<std::string> seenByListener;
    Engine::Connection listener = Record().StreakProgressChanged.Connect([&] {
        const auto active = provider->ActiveConfiguration();
        seenByListener = active ? std::optional(active->Id) : std::nullopt;
    });
    service->GenerateNewStreak();

    EXPECT_EQ(Record().EndDate(), Now() + TimeSpan::FromDays(1)) << "Duration counts, not EndAt";
    EXPECT_EQ(seenByListener, std::optional<std::string>("T"));
    ASSERT_TRUE(Record().Rewards());
    EXPECT_EQ(Record().Rewards()->size(), 2u);
    // Each milestone target is paired with its claimed flag, in target order: {2, false}, then {4,
    // false}.
    EXPECT_EQ((*Record().Rewards())[1], (std::pair<int, bool>{4, false}));
    EXPECT_FALSE(Record().Joined());
    EXPECT_FALSE(Record().Finished());
}

// The one configuration offered starts in an hour and there is no rotation to fall back on. A
// record that never held a streak has no id and reads as finished.
TEST_F(StreakServiceTest, NothingToInstallLeavesTheRecordAndTheSnapshotAlone) {
    Offer({TimeBased("T", Now() + TimeSpan::FromHours(1), Now() + TimeSpan::FromDays(1))});
    service->GenerateNewStreak();
    EXPECT_FALSE(Record().Id());
    EXPECT_TRUE(Record().Finished());
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path / StreaksConfigurationProvider::FileName));
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1u);
}

// Streak A lasts a day and the break adds 3600 seconds. At one day and 30 minutes the break still
// holds; at one day and one hour exactly it is over, and the unclaimed milestone is what blocks.
// Milestones 5 and 10 are not reached at 3 wins, so they do not hold up the next streak.
TEST_F(StreakServiceTest, ANewStreakWaitsForTheBreakAndForEveryReachedMilestoneToBeClaimed) {
    Running(Rotating("A"), 3);
    Offer({Rotating("A"), Rotating("B")}, 3600);
    clock->Advance(TimeSpan::FromDays(1) + TimeSpan::FromMinutes(30));
    service->TryGenerateNewStreak();
    EXPECT_EQ(Record().Id(), std::optional<std::string>("A")) << "the break is not over";
    clock->Advance(TimeSpan::FromMinutes(30));
    service->TryGenerateNewStreak();
    EXPECT_EQ(Record().Id(), std::optional<std::string>("A")) << "milestone 3 is reached and unclaimed";
    // The claim takes a milestone index, not a target: 0 is the milestone at 3 wins.
    service->ClaimStreakReward(0);
    service->TryGenerateNewStreak();
    EXPECT_EQ(Record().Id(), std::optional<std::string>("B"));
}

// With milestones at 3, 5 and 10, 7 wins fall back to 5 and 2 wins to 0, while 5 stays because it
// sits on a milestone. Progress beyond the last target, 12, comes down to 10.
TEST_F(StreakServiceTest, ARestartDropsTheWinsToTheLastMilestoneReached) {
    for (const auto& [wins, kept] : std::vector<std::pair<int, int>>{{7, 5}, {5, 5}, {2, 0}, {12, 10}}) {
        SCOPED_TRACE(wins);
        Running(Rotating("A"), wins);
        service->ResetStreakProgress();
        EXPECT_EQ(Record().Progress(), kept);
    }
}

// The reported progress is the number of milestones reached, not the wins: 5 wins have passed 3
// and 5, giving "2", and 10 wins give "3". A win at the final target leaves the count at 10 but is
// still reported, hence two events.
TEST_F(StreakServiceTest, AWinCountsUpToTheFinalTargetAndReportsTheMilestonesReached) {
    Running(Rotating("A"), 4);
    service->AddStreakProgress();
    EXPECT_EQ(Record().Progress(), 5);
    Record().SetProgress(10);
    service->AddStreakProgress();
    EXPECT_EQ(Record().Progress(), 10);
    const std::vector<std::string> sent = Sent("Objective_Progress");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[0], HasSubstr("objective_id=objective_A"));
    EXPECT_THAT(sent[0], HasSubstr("objective=1 config_ref=\"ref_A\" theming=\"unthemed\" event_name=\"Streak\" "
                                   "levels_completed=5 progress=\"2\""));
    EXPECT_THAT(sent[1], HasSubstr("levels_completed=10 progress=\"3\""));
}

// Three conditions each block a win on their own: not joined, past the end date, finished.
// Installing does not join the player, so the first case needs no further setup.
TEST_F(StreakServiceTest, AWinOutsideARunningStreakChangesNothing) {
    struct Case {
        const char* what;
        bool join;
        bool expire;
        bool finish;
    };
    for (const Case& c : std::vector<Case>{{"not joined", false, false, false}, {"expired", true, true, false}, {"finished", true, false, true}}) {
        SCOPED_TRACE(c.what);
        outlets.platform.clear();
        profile->SetStreak(std::make_shared<Streak>());
        Offer({Rotating("A")});
        service->GenerateNewStreak();
        if (c.join) Record().Join();
        Record().SetProgress(1);
        // The streak lasts one day, so one second more puts the clock past its end.
        if (c.expire) clock->Advance(TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1));
        // Finishing keeps the progress, so the 1 set above is still there to compare with.
        if (c.finish) service->FinishStreak();
        service->AddStreakProgress();
        EXPECT_EQ(Record().Progress(), 1);
        EXPECT_TRUE(Sent("Objective_Progress").empty());
    }
}

// The rewards are paid in the order they are written here, not sorted by key, which would put the
// hand before the hammer. Each balance reported already includes its own reward, so the profile
// must change before the event goes out. The unknown reward is logged and passed over without
// stopping those after it, so four rewards give three events.
TEST_F(StreakServiceTest, AClaimPaysTheMilestoneInMapOrderEachChangeBeforeItsReport) {
    StreakConfiguration c = Rotating("A");
    c.WinStreak.Set(3, RewardsMap{{"coins", 40}, {"powerup_medium", 2}, {"mystery", 1}, {"powerup_hand", 1}});
    Running(c, 3);
    const int coins = profile->SoftCurrency();
    const int hammers = profile->HammerPowerupsNumber();
    const int hands = profile->HandPowerupsNumber();
    std::vector<int> hammersSeen;
    Engine::Connection watch = profile->HammerPowerupsNumberChanged.Connect([&](int value) { hammersSeen.push_back(value); });
    service->ClaimStreakReward(0);

    EXPECT_EQ(profile->SoftCurrency(), coins + 40);
    EXPECT_EQ(profile->HammerPowerupsNumber(), hammers + 2) << "powerup_medium is the hammer";
    EXPECT_EQ(profile->HandPowerupsNumber(), hands + 1);
    // Two hammers arrive as one change, so listeners see the final number and no step in between.
    EXPECT_EQ(hammersSeen, (std::vector<int>{hammers + 2}));
    EXPECT_TRUE(log->Contains("Reward mystery not implemented"));
    EXPECT_TRUE((*Record().Rewards())[0].second) << "marked although one reward was unknown";
    std::vector<std::string> names;
    for (const auto& event : outlets.platform) names.push_back(Analytics::Testing::DescribeEvent(event));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_THAT(names[0], HasSubstr("Currency_Transaction | amount=40 | Journey | Streak_Popup"));
    EXPECT_THAT(names[0], HasSubstr("balance=" + std::to_string(coins + 40)));
    EXPECT_THAT(names[1], HasSubstr("Item_Transaction | amount=2"));
    EXPECT_THAT(names[1], HasSubstr("itemtype=\"Hammer\" balance=" + std::to_string(hammers + 2) + " type=\"streak\""));
    EXPECT_THAT(names[2], HasSubstr("itemtype=\"Hand\" balance=" + std::to_string(hands + 1)));
}

// The new due time is max(due, now) plus the reward's seconds. With 3600 seconds, a period with
// two hours left grows to three, while one that ended five hours ago counts from now and gives one
// hour, even with its flag still set.
TEST_F(StreakServiceTest, InfiniteLivesRunFromTheLaterOfTheirEndAndNow) {
    struct Case {
        const char* what;
        bool flag;
        TimeSpan dueFromNow;
        TimeSpan expected;
    };
    const std::vector<Case> cases{
        {"no period", false, TimeSpan::Zero(), TimeSpan::FromHours(1)},
        {"a running period", true, TimeSpan::FromHours(2), TimeSpan::FromHours(3)},
        {"a period ended, flag not yet cleared", true, TimeSpan::FromHours(-5), TimeSpan::FromHours(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile->SetStreak(std::make_shared<Streak>());
        StreakConfiguration config = Rotating("A");
        config.WinStreak.Set(3, RewardsMap{{"infinite_life", 3600}});
        Running(config, 3);
        // The flag and the due time are set apart from each other, which is how a case can hold a
        // set flag with a due time in the past.
        profile->SetHasInfiniteLives(c.flag);
        profile->SetInfiniteLivesDueTime(Now() + c.dueFromNow);
        service->ClaimStreakReward(0);
        EXPECT_TRUE(profile->HasInfiniteLives());
        EXPECT_EQ(profile->InfiniteLivesDueTime(), Now() + c.expected);
    }
    EXPECT_THAT(Sent("Item_Transaction").back(), HasSubstr("itemtype=\"InfiniteLives\""));
}

// Ten wins reach all three milestones, so a refusal comes from the index, the claimed flag or the
// configuration, not from missing progress. Valid indices run from 0 to 2, which makes 3 the first
// one too high.
TEST_F(StreakServiceTest, AClaimThatNamesNoUnclaimedMilestonePaysNothing) {
    struct Case {
        const char* what;
        int index;
        bool claimFirst;
        bool dropSnapshot;
    };
    const std::vector<Case> cases{
        {"index -1", -1, false, false},
        {"past the last milestone", 3, false, false},
        {"claimed already", 0, true, false},
        {"no active configuration", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile->SetStreak(std::make_shared<Streak>());
        Running(Rotating("A"), 10);
        if (c.claimFirst) service->ClaimStreakReward(0);
        if (c.dropSnapshot) {
            // A stop between pin and save: the snapshot belongs to another streak.
            StreakConfiguration other = Rotating("Z");
            provider->ResetCachedStreak();
            provider->SaveStreakConfiguration(other);
        }
        // The baseline is taken after the setup, because the "claimed already" case has by then
        // been paid once, rightly. The events and the log are cleared for the same reason.
        const int coins = profile->SoftCurrency();
        const auto rewards = *Record().Rewards();
        outlets.platform.clear();
        log->Clear();
        service->ClaimStreakReward(c.index);
        EXPECT_EQ(profile->SoftCurrency(), coins);
        EXPECT_EQ(*Record().Rewards(), rewards);
        EXPECT_TRUE(outlets.platform.empty());
        EXPECT_GE(log->Count(Engine::LogLevel::Error), 1u);
    }
}

// With a configuration, the win would raise 4 to 5. Without one the milestones are unknown, so
// neither the final target nor the last milestone reached can be worked out, and the progress
// stays as it is.
TEST_F(StreakServiceTest, WithoutAnActiveConfigurationWinsAndRestartsChangeNothing) {
    Running(Rotating("A"), 4);
    // Neither the snapshot nor the events received hold the player's streak.
    provider->DeleteStreakConfiguration();
    Offer({Rotating("B")});
    // The cache is dropped last, so that the provider cannot answer from what it held before the
    // deletion and the new offer.
    provider->ResetCachedStreak();
    service->AddStreakProgress();
    service->ResetStreakProgress();
    EXPECT_EQ(Record().Progress(), 4);
    EXPECT_TRUE(Sent("Objective_Progress").empty());
}

TEST_F(StreakServiceTest, TheNodesRunTheirOperationAndSucceed) {
    Running(Rotating("A"), 3);
    // Values other than zero, so that the zeros checked at the end prove that finishing resets
    // them.
    Record().SetPrevLobbyButtonProgress(2);
    Record().LteAutoShowNumber = 4;
    // Takes a node through one full run by hand, without a tree; the work has to be complete after
    // a single Execute.
    const auto run = [](const BehaviorTree::NodePtr& node) {
        node->OnStart();
        const BehaviorTree::NodeStatus status = node->Execute();
        node->OnEnd();
        return status;
    };
    EXPECT_EQ(run(service->ClaimStreakRewardAsNode(0)), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE((*Record().Rewards())[0].second);
    run(service->SetCongratsWasShownAsNode());
    EXPECT_TRUE(Record().CongratsWasShown());
    run(service->FinishStreakAsNode());
    EXPECT_TRUE(Record().Finished());
    EXPECT_EQ(Record().PrevLobbyButtonProgress(), 0);
    EXPECT_EQ(Record().LteAutoShowNumber, 0);
}

} // namespace
} // namespace Client::Runtime::Testing
