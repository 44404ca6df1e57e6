/*
 * Checks the five reset commands one by one: what each pays out before it clears progress, what it
 * clears or keeps, and when it reports the reset. The streak, race and weekly tests run over the
 * real services, so a payout shows in the profile's coins and in the events sent; the league test
 * records the creation of the new league instead. Analytics go to a recorder whose lines are
 * compared with the expected ones. The tables mostly build a new world for each row; where rows
 * share a fixture, the changing state is put back or measured against a starting value.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetDailyQuestsProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetLeagueProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetRaceProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetStreakProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetWeeklyQuestsProgressCommand.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsFixture.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"
#include "tests/game/Sources/Runtime/System/VersionCheck/StartupStandIns.h"

namespace Client::Runtime::Testing {
namespace {

struct ResetWorld : ProfileWorld {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

struct ResetTest : ::testing::Test, ResetWorld {};

// Over the real streak service: milestones 3, 5 and 10 of A pay 30, 50 and 100 coins.
struct StreakResetTest : StreakFixture {
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // Makes a new command for each run, so nothing can be carried from one run to the next except
    // through the profile, the service and the files.
    void Run() { ResetStreakProgressCommand(provider, service, profile, analytics).Execute(); }
    // Replaces the milestones by the given targets, set in the order given. This is what lets a
    // case list 10 before 3.
    static StreakConfiguration Listed(std::string id, const std::vector<int>& targets) {
        StreakConfiguration c = Rotating(std::move(id));
        c.WinStreak = {};
        for (int target : targets) c.WinStreak.Set(target, RewardsMap{{"coins", target * 10}});
        return c;
    }
};

// Every reached, unclaimed milestone is paid once, whatever the order of the milestones;
// the running streak is then replaced by the next one.
TEST_F(StreakResetTest, PaysEachReachedUnclaimedMilestoneOnceThenStartsTheNextStreak) {
    struct Case {
        const char* name;
        std::vector<int> targets;
        std::vector<int> claimedBefore;
        int progress;
        int paid;
        std::size_t payouts;
    };
    // At progress 6 the milestones 3 and 5 are reached and 10 is not. With 3 claimed, only 5 pays,
    // 50 coins; listed as 10, 3, 5, the unreached first entry must not stop the others, 30 + 50 =
    // 80 in two payouts. At progress 10 the milestone 10 counts as reached: 30 + 50 + 100 = 180.
    const std::vector<Case> cases = {
        {"ascending, first claimed", {3, 5, 10}, {3}, 6, 50, 1},
        {"listed 10, 3, 5", {10, 3, 5}, {}, 6, 80, 2},
        {"ascending, none claimed", {3, 5, 10}, {}, 10, 180, 3},
        {"none reached", {3}, {}, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the fixture's profile, so each begins with an empty streak record.
        profile->SetStreak(std::make_shared<Streak>());
        Running(Listed("A", c.targets), c.progress);
        // B stands after A in the offer and is the streak expected to be in place after the reset.
        Offer({Listed("A", c.targets), Rotating("B")});
        for (int target : c.claimedBefore) Record().SetStreakRewardClaimed(target);
        // Coins add up over the rows, so the payout is measured from the balance at this point.
        // The events of earlier rows are cleared next for the same reason.
        const int coins = profile->SoftCurrency();
        outlets.platform.clear();
        Run();
        EXPECT_EQ(profile->SoftCurrency(), coins + c.paid);
        EXPECT_EQ(Sent("Currency_Transaction").size(), c.payouts);
        EXPECT_EQ(Record().Id(), std::optional<std::string>("B"));
        EXPECT_EQ(Record().Progress(), 0);
        EXPECT_FALSE(Record().Joined());
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    }
}

TEST_F(StreakResetTest, AnEndedStreakIsFinishedAndItsPinnedConfigurationDropped) {
    Running(Rotating("s1"), 1);
    const auto snapshot = dataFolder.path / StreaksConfigurationProvider::FileName;
    ASSERT_TRUE(std::filesystem::exists(snapshot));
    Run();
    EXPECT_EQ(Record().Id(), std::optional<std::string>("s1")) << "running: the rotation's only streak again";
    EXPECT_TRUE(std::filesystem::exists(snapshot));
    EXPECT_EQ(analytics->Resets(), std::vector<std::string>{"Streak"});

    // Removes the first run's event, so that the check at the end sees the second run alone.
    analytics->lines.clear();
    clock->Advance(Engine::TimeSpan::FromDays(1) + Engine::TimeSpan::FromSeconds(1)); // not joined, ended
    Run();
    // An ended streak is closed without a successor: no id, no snapshot and no reset event, unlike
    // the running one above, whose place was taken by a new streak.
    EXPECT_EQ(Record().Id(), std::nullopt);
    EXPECT_TRUE(Record().Finished());
    EXPECT_EQ(Record().LteAutoShowNumber, 0);
    EXPECT_FALSE(std::filesystem::exists(snapshot));
    EXPECT_TRUE(analytics->Resets().empty());
}

// Over the real race service: a paid win shows as coins and their report, the reset as a
// stage no longer started and a snapshot gone.
struct RaceResetWorld : RaceWorld {
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // The balance before a payout. The base class is built first, so its profile already exists
    // here.
    int coins = profile->SoftCurrency();
    // Sets up a started stage with two racers, a bot as 1 and the player as 2. Without withPlayer,
    // racer 2 isn't marked as the player either, so a winners list with 2 in it belongs to nobody
    // who can be paid.
    void Stage(bool withPlayer, std::vector<int> winners) {
        auto& race = *profile->RaceData;
        race.StageStarted = true;
        // Writes the snapshot whose removal Reset() looks for.
        provider->SaveActiveConfiguration();
        OrderedMap<int, std::shared_ptr<RacerData>> racers;
        racers.Set(1, std::make_shared<RacerData>());
        auto player = std::make_shared<RacerData>();
        player->IsPlayer = withPlayer;
        racers.Set(2, player);
        race.CurrentRaceStage = std::make_shared<RaceStage>(Engine::DateTime::UtcNow(), 600, 3, RewardsMap{{"coins", 50}}, racers, 0);
        race.CurrentRaceStage->WinnersIds = std::move(winners);
    }
    bool Reset() const { return !profile->RaceData->StageStarted && !std::filesystem::exists(folder.path / RaceConfigurationProvider::FileName); }
};

TEST(RaceResetTest, TheWinnerIsPaidAndEveryStartedStageIsReportedAndReset) {
    struct Case {
        const char* name;
        std::function<void(RaceResetWorld&)> setUp;
        int paid;
        bool logged;
    };
    // The player is racer 2: winners 2 and 1 pay 50 coins, winners with only 1 pay nothing. A
    // stage without the player and a started race without stage data each log an error, yet both
    // are reset like the others.
    const std::vector<Case> cases = {
        {"player won", [](RaceResetWorld& t) { t.Stage(true, {2, 1}); }, 50, false},
        {"a bot won", [](RaceResetWorld& t) { t.Stage(true, {1}); }, 0, false},
        {"no racer of the player", [](RaceResetWorld& t) { t.Stage(false, {2}); }, 0, true},
        {"started without a stage", [](RaceResetWorld& t) { t.profile->RaceData->StageStarted = true; }, 0, true},
        {"no stage started", [](RaceResetWorld&) {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceResetWorld t;
        c.setUp(t);
        // Incomplete race data must be logged and not thrown, as the reset has to be carried
        // through.
        EXPECT_NO_THROW(ResetRaceProgressCommand(t.profile, t.service, t.analytics).Execute());
        EXPECT_EQ(t.profile->SoftCurrency(), t.coins + c.paid);
        EXPECT_EQ(t.EventNames(), c.paid ? std::vector<std::string>{"Currency_Transaction"} : std::vector<std::string>{});
        EXPECT_TRUE(t.Reset());
        // The event is expected in every row, even the last, where no stage was started.
        EXPECT_EQ(t.analytics->Resets(), std::vector<std::string>{"Race"});
        EXPECT_EQ(Logged(t.Errors(), "no racer of the player"), c.logged);
    }
}

TEST(RaceResetTest, AFailedPayoutStillReportsAndResetsThenPassesTheErrorOn) {
    RaceResetWorld t;
    t.Stage(true, {2});
    // The listener runs while the coins are being granted, so its exception comes out of the
    // middle of the payout. The command must still report and reset before it lets the error
    // through to the caller.
    const Engine::Connection failing = t.profile->SoftCurrencyChanged.Connect([](int) { throw std::runtime_error("grant failed"); });
    EXPECT_THROW(ResetRaceProgressCommand(t.profile, t.service, t.analytics).Execute(), std::runtime_error);
    EXPECT_TRUE(t.Reset());
    EXPECT_EQ(t.analytics->Resets(), std::vector<std::string>{"Race"});
}

struct LeagueResetWorld : ResetWorld {
    std::shared_ptr<LeaguesConfigurationProvider> provider = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path);
    std::shared_ptr<RecordingCreateLeague> create = std::make_shared<RecordingCreateLeague>();
    ResetLeagueProgressCommand Command() { return ResetLeagueProgressCommand(provider, create, profile, analytics, folder.path); }

    // Saves a league in which place 1 has its own reward of 100 coins and the top three places
    // count for the 50 of RewardUp. It returns nothing because the assertion inside needs a void
    // function; a failure there leaves Pin, not the calling test.
    void Pin(int duration = 86400) {
        LeagueLeaderboardConfiguration league;
        league.LeagueId = "bronze";
        league.LeagueTopPlaces = 3;
        league.LeagueTimeDuration = duration;
        league.LeaguePlaceRewards.Set(1, RewardsMap{{"coins", 100}});
        league.RewardUp = RewardsMap{{"coins", 50}};
        ASSERT_TRUE(provider->SaveLeagueConfiguration(league));
    }
};

struct LeagueResetTest : ::testing::Test, LeagueResetWorld {};

TEST_F(LeagueResetTest, PaysThePlaceRewardOrRewardUpWithinTheTopPlaces) {
    struct Case {
        int place;
        bool taken;
        int coins;
    };
    // Place 1 gets its own 100 and not RewardUp as well. Places 2 and 3 have no reward of their
    // own and get 50, place 4 lies outside the top three, and a reward already taken isn't paid
    // again.
    const std::vector<Case> cases = {{1, false, 100}, {2, false, 50}, {3, false, 50}, {2, true, 0}, {4, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place << (c.taken ? ", taken" : ""));
        LeagueResetWorld t;
        t.Pin();
        t.profile->SetLeagueId("bronze");
        t.profile->SetLastLeaguePlayerPosition(c.place);
        t.profile->SetLeagueRewardTaken(c.taken);
        t.Command().Execute();
        // The profile is new in each row and starts without coins, so the balance is the payout
        // itself.
        EXPECT_EQ(t.profile->SoftCurrency(), c.coins);
        // The flag is cleared whether or not something was paid, so the next league's reward can
        // be claimed. The last place is kept.
        EXPECT_FALSE(t.profile->LeagueRewardTaken());
        EXPECT_EQ(t.profile->LastLeaguePlayerPosition(), c.place);
    }
}

TEST_F(LeagueResetTest, ClearsTheLeagueAndMakesItAgainForTheKeptId) {
    Pin();
    const Engine::DateTime started = Engine::DateTime::UtcNow().AddHours(-2);
    // Not the id of the pinned league, which shows that the new league is made for the id in the
    // profile.
    profile->SetLeagueId("silver");
    profile->SetLeagueStartDate(started);
    profile->SetLeagueScore(40);
    profile->SetLeaguePrevScore(30);
    profile->SetPrevLobbyLeaguePlayerPosition(5);
    profile->PrevLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::Promotion;
    profile->SetLastLeaguePlayerPosition(9);
    WriteAll(folder.path / LeaderboardSave::FileName, "{}");
    // Moves the clock on between setup and reset. The start date must become the time of the
    // reset, which the check compares with UtcNow exactly.
    clock->Advance(Engine::TimeSpan::FromSeconds(5));

    Command().Execute();
    EXPECT_EQ(profile->LeagueScore(), 0);
    EXPECT_EQ(profile->LeaguePrevScore(), 0);
    EXPECT_EQ(profile->PrevLobbyLeaguePlayerPosition(), 0);
    EXPECT_EQ(profile->PrevLeaderboardLeaguePlayerLocation, LeaderboardLeaguePlayerLocation::None);
    EXPECT_EQ(profile->LeagueStartDate(), Engine::DateTime::UtcNow());
    EXPECT_EQ(profile->LeagueId(), "silver");
    EXPECT_FALSE(std::filesystem::exists(folder.path / LeaderboardSave::FileName));
    EXPECT_FALSE(std::filesystem::exists(folder.path / LeaguesConfigurationProvider::FileName));
    EXPECT_EQ(*create->log, std::vector<std::string>{"league.Create silver"});
    EXPECT_EQ(analytics->Resets(), std::vector<std::string>{"Leagues"}); // still running
}

TEST_F(LeagueResetTest, AMinimumStartDateStaysAndAnEndedLeagueSendsNoEvent) {
    Pin(3600);
    profile->SetLeagueId("bronze");
    // The minimum date means that no start was ever set. Any duration counted from it is long
    // over, so no event is sent, and the reset keeps the date instead of writing the current time;
    // the league is created all the same.
    ASSERT_EQ(profile->LeagueStartDate(), Engine::DateTime::MinValue());
    Command().Execute();
    EXPECT_EQ(profile->LeagueStartDate(), Engine::DateTime::MinValue());
    EXPECT_TRUE(analytics->Resets().empty());
    EXPECT_EQ(*create->log, std::vector<std::string>{"league.Create bronze"});
}

TEST_F(LeagueResetTest, ClaimLeagueRewardGrantsEachIdWithItsAnalytics) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    struct Case {
        const char* name;
        RewardsMap rewards;
        std::function<void(PlayerProfile&)> before;
        std::function<void(const PlayerProfile&)> check;
        std::vector<std::string> events;
        const char* logged;
    };
    // Each row starts with 10 coins, so a reward of 100 gives 110. Every id granted has its own
    // analytics line, in the order of the rewards.
    const std::vector<Case> cases = {
        {"coins", {{"coins", 100}}, nullptr, [](const PlayerProfile& p) { EXPECT_EQ(p.SoftCurrency(), 110); },
         {"currency 100 League league_reward none league Journey"}, nullptr},
        {"boosters", {{"powerup_hammer", 2}, {"powerup_hand", 3}, {"powerup_shuffle", 4}}, nullptr,
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.HammerPowerupsNumber(), 2);
             EXPECT_EQ(p.HandPowerupsNumber(), 3);
             EXPECT_EQ(p.ShufflePowerupsNumber(), 4);
         },
         {"booster 2 League Hammer Journey league -1", "booster 3 League Hand Journey league -1", "booster 4 League Shuffle Journey league -1"},
         nullptr},
        {"tiers", {{"powerup_low", 1}, {"powerup_medium", 2}, {"powerup_high", 3}}, nullptr,
         [](const PlayerProfile& p) {
             // The tier ids stand for particular boosters: low gives shuffle, medium hammer and
             // high hand.
             EXPECT_EQ(p.ShufflePowerupsNumber(), 1);
             EXPECT_EQ(p.HammerPowerupsNumber(), 2);
             EXPECT_EQ(p.HandPowerupsNumber(), 3);
         },
         {"booster 1 League Shuffle Journey league -1", "booster 2 League Hammer Journey league -1", "booster 3 League Hand Journey league -1"},
         nullptr},
        {"infinite life, off", {{"infinite_life", 600}}, nullptr,
         [now](const PlayerProfile& p) {
             EXPECT_TRUE(p.HasInfiniteLives());
             EXPECT_EQ(p.InfiniteLivesDueTime(), now.AddSeconds(600));
         },
         {"infinite 600 League Journey league -1"}, nullptr},
        {"infinite life, running",
         {{"infinite_life", 600}},
         [now](PlayerProfile& p) {
             // Time still running is extended: 100 seconds left and 600 granted give 700 from now.
             p.SetHasInfiniteLives(true);
             p.SetInfiniteLivesDueTime(now.AddSeconds(100));
         },
         [now](const PlayerProfile& p) { EXPECT_EQ(p.InfiniteLivesDueTime(), now.AddSeconds(700)); },
         {"infinite 600 League Journey league -1"}, nullptr},
        {"infinite life, flagged but expired",
         {{"infinite_life", 600}},
         [now](PlayerProfile& p) {
             // The flag alone doesn't count. Adding 600 to a due time 1000 seconds ago would end
             // 400 seconds in the past, so the grant is counted from now.
             p.SetHasInfiniteLives(true);
             p.SetInfiniteLivesDueTime(now.AddSeconds(-1000));
         },
         [now](const PlayerProfile& p) { EXPECT_EQ(p.InfiniteLivesDueTime(), now.AddSeconds(600)); },
         {"infinite 600 League Journey league -1"}, nullptr},
        {"unknown ids", {{"gems", 5}, {"coins_ww_low", 7}, {"coins", 1}}, nullptr,
         [](const PlayerProfile& p) { EXPECT_EQ(p.SoftCurrency(), 11); }, {"currency 1 League league_reward none league Journey"},
         "Reward coins_ww_low not implemented"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueResetWorld t;
        t.profile->SetSoftCurrency(10);
        if (c.before) c.before(*t.profile);
        // Called directly, without a pinned league, since the rewards are passed in.
        t.Command().ClaimLeagueReward(c.rewards);
        c.check(*t.profile);
        EXPECT_EQ(t.analytics->lines, c.events);
        // Only the row with unknown ids sets this. Both ids must be logged, and the coins listed
        // after them are still granted, so an unknown id doesn't stop the rest.
        if (c.logged) {
            EXPECT_TRUE(Logged(t.Errors(), "Reward gems not implemented"));
            EXPECT_TRUE(Logged(t.Errors(), c.logged));
        }
    }
}

// Over the real weekly-quests service: whatever the old week held, the next week is installed.
struct WeeklyQuestsResetTest : WeeklyQuestsFixture {};

TEST_F(WeeklyQuestsResetTest, ReportsOnlyAWeekWithProgressOrAClaimAndInstallsTheNextWeek) {
    struct Case {
        const char* name;
        int progress;
        bool claimed;
        bool reported;
    };
    // Progress or a claim is enough for a report; the untouched week is replaced without one.
    const std::vector<Case> cases = {{"untouched", 0, false, false}, {"progress", 2, false, true}, {"claimed", 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto analytics = std::make_shared<RecordingAnalytics>();
        auto quest = std::make_shared<WeeklyQuestData>("q1", 10, 1, "Collect");
        quest->SetQuestProgress(c.progress);
        quest->SetClaimed(c.claimed);
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
        quests.Set("collect_chips", quest);
        // The rows share one service, so the week is set anew each time. Without this the index
        // would go on rising and wouldn't be 1 after each reset.
        Week().Set(quests, {}, Now() + Engine::TimeSpan::FromDays(3), 0, {}, 3);
        ResetWeeklyQuestsProgressCommand(service, analytics, profile).Execute();
        EXPECT_EQ(analytics->Resets(), c.reported ? std::vector<std::string>{"WeeklyQuests"} : std::vector<std::string>{});
        EXPECT_EQ(Week().CurrentWeekIndex(), 1);
        // The new week runs seven days from the reset, not from the old end date, which was still
        // three days away.
        EXPECT_EQ(Week().EndDate(), Now() + Engine::TimeSpan::FromDays(7));
        std::vector<std::string> types;
        for (const auto& [type, installed] : Week().Quests()) types.push_back(type);
        EXPECT_EQ(types, (std::vector<std::string>{"complete_levels", "use_hammer", "complete_levels_in_row"})) << "the start week, reversed";
    }
}

TEST_F(ResetTest, TheDailyRewardsResetClearsTheLadderAndWritesANewSnapshot) {
    DailyRewardsConfiguration downloaded;
    downloaded.Version = 5;
    // The callback refers to the local configuration, which therefore has to outlive the
    // provider's use of it.
    auto provider = std::make_shared<DailyRewardsConfigurationProvider>(
        profile, folder.path, [&] { return std::make_shared<const DailyRewardsConfiguration>(downloaded); });
    // A reference into the profile. The checks below hold only if the reset clears this object in
    // place and doesn't put a new one in the profile.
    auto& data = *profile->DailyRewards();
    data.LteAutoShowNumber = 3;
    data.AllRewardsResetAt = Engine::DateTime::UtcNow();
    data.SetFreeRewardResetAt(Engine::DateTime::UtcNow());
    data.SetCompletedRvRewardId(2);
    // Connected after the setup, so the changes made above aren't counted.
    int changes = 0;
    auto connection = data.DailyRewardsDataChanged.Connect([&] { ++changes; });

    ResetDailyQuestsProgressCommand(profile, provider, analytics).Execute();
    EXPECT_EQ(analytics->Resets(), std::vector<std::string>{"DailyRewards"});
    EXPECT_EQ(data.LteAutoShowNumber, 0);
    EXPECT_EQ(data.AllRewardsResetAt, Engine::DateTime::MinValue());
    EXPECT_EQ(data.FreeRewardResetAt(), Engine::DateTime::MinValue());
    EXPECT_EQ(data.CompletedRvRewardId(), 0);
    // Four values are cleared but listeners are told twice, which matches the two values that are
    // written through setters.
    EXPECT_EQ(changes, 2);
    const auto snapshot = provider->GetCachedDailyRewardsConfiguration();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Version, 5);

    analytics->lines.clear();
    // The ladder is already at its defaults, so a second reset has no progress to report.
    ResetDailyQuestsProgressCommand(profile, provider, analytics).Execute(); // no progress left
    EXPECT_TRUE(analytics->Resets().empty());
}

} // namespace
} // namespace Client::Runtime::Testing
