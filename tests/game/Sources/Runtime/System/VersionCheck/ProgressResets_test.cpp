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

struct StreakResetTest : ResetTest {
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>(true);
    std::shared_ptr<StreaksConfigurationProvider> provider = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder.path);
    std::shared_ptr<RecordingStreakService> service = std::make_shared<RecordingStreakService>();
    void Run() { ResetStreakProgressCommand(provider, service, profile, analytics).Execute(); }
};

// Every reached, unclaimed milestone is claimed at its own position, whatever the order of
// the milestones.
TEST_F(StreakResetTest, PaysEachReachedUnclaimedMilestoneAtItsPosition) {
    struct Case {
        const char* name;
        OrderedMap<int, bool> milestones;
        int progress;
        std::vector<std::string> claims;
    };
    const std::vector<Case> cases = {
        {"ascending, first claimed", {{3, true}, {5, false}, {10, false}}, 6, {"streak.ClaimStreakReward 1"}},
        {"listed 10, 3, 5", {{10, false}, {3, false}, {5, false}}, 6, {"streak.ClaimStreakReward 1", "streak.ClaimStreakReward 2"}},
        {"ascending, none claimed", {{3, false}, {5, false}, {10, false}}, 10,
         {"streak.ClaimStreakReward 0", "streak.ClaimStreakReward 1", "streak.ClaimStreakReward 2"}},
        {"none reached", {{3, false}}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->log->clear();
        profile->Streak()->Set("s1", c.milestones, 3600, false);
        profile->Streak()->SetProgress(c.progress);
        Run();
        std::vector<std::string> claims(*service->log);
        claims.pop_back(); // the new streak that follows
        EXPECT_EQ(claims, c.claims);
    }
}

TEST_F(StreakResetTest, ARunningStreakStartsANewEventAndAnEndedOneIsFinished) {
    StreakConfiguration configuration;
    configuration.Id = "s1";
    ASSERT_TRUE(provider->SaveStreakConfiguration(configuration));
    const auto snapshot = folder.path / StreaksConfigurationProvider::FileName;

    profile->Streak()->Set("s1", {}, 3600, false);
    profile->Streak()->Join();
    Run();
    EXPECT_EQ(*service->log, std::vector<std::string>{"streak.GenerateNewStreak"});
    EXPECT_EQ(profile->Streak()->Id(), "s1");
    EXPECT_TRUE(std::filesystem::exists(snapshot));
    EXPECT_EQ(analytics->Resets(), std::vector<std::string>{"Streak"});

    service->log->clear();
    analytics->lines.clear();
    profile->Streak()->Set("s1", {}, 60, false); // not joined
    clock->Advance(Engine::TimeSpan::FromSeconds(61));
    Run();
    EXPECT_EQ(*service->log, std::vector<std::string>{"streak.FinishStreak"});
    EXPECT_EQ(profile->Streak()->Id(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(snapshot));
    EXPECT_TRUE(analytics->Resets().empty());
}

// Over the real race service: a paid win shows as coins and their report, the reset as a
// stage no longer started and a snapshot gone.
struct RaceResetWorld : RaceWorld {
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    int coins = profile->SoftCurrency();
    void Stage(bool withPlayer, std::vector<int> winners) {
        auto& race = *profile->RaceData;
        race.StageStarted = true;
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
        EXPECT_NO_THROW(ResetRaceProgressCommand(t.profile, t.service, t.analytics).Execute());
        EXPECT_EQ(t.profile->SoftCurrency(), t.coins + c.paid);
        EXPECT_EQ(t.EventNames(), c.paid ? std::vector<std::string>{"Currency_Transaction"} : std::vector<std::string>{});
        EXPECT_TRUE(t.Reset());
        EXPECT_EQ(t.analytics->Resets(), std::vector<std::string>{"Race"});
        EXPECT_EQ(Logged(t.Errors(), "no racer of the player"), c.logged);
    }
}

TEST(RaceResetTest, AFailedPayoutStillReportsAndResetsThenPassesTheErrorOn) {
    RaceResetWorld t;
    t.Stage(true, {2});
    const Engine::Connection failing = t.profile->SoftCurrencyChanged.Connect([](int) { throw std::runtime_error("grant failed"); });
    EXPECT_THROW(ResetRaceProgressCommand(t.profile, t.service, t.analytics).Execute(), std::runtime_error);
    EXPECT_TRUE(t.Reset());
    EXPECT_EQ(t.analytics->Resets(), std::vector<std::string>{"Race"});
}

struct LeagueResetWorld : ResetWorld {
    std::shared_ptr<LeaguesConfigurationProvider> provider = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path);
    std::shared_ptr<RecordingCreateLeague> create = std::make_shared<RecordingCreateLeague>();
    ResetLeagueProgressCommand Command() { return ResetLeagueProgressCommand(provider, create, profile, analytics, folder.path); }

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
    const std::vector<Case> cases = {{1, false, 100}, {2, false, 50}, {3, false, 50}, {2, true, 0}, {4, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place << (c.taken ? ", taken" : ""));
        LeagueResetWorld t;
        t.Pin();
        t.profile->SetLeagueId("bronze");
        t.profile->SetLastLeaguePlayerPosition(c.place);
        t.profile->SetLeagueRewardTaken(c.taken);
        t.Command().Execute();
        EXPECT_EQ(t.profile->SoftCurrency(), c.coins);
        EXPECT_FALSE(t.profile->LeagueRewardTaken());
        EXPECT_EQ(t.profile->LastLeaguePlayerPosition(), c.place);
    }
}

TEST_F(LeagueResetTest, ClearsTheLeagueAndMakesItAgainForTheKeptId) {
    Pin();
    const Engine::DateTime started = Engine::DateTime::UtcNow().AddHours(-2);
    profile->SetLeagueId("silver");
    profile->SetLeagueStartDate(started);
    profile->SetLeagueScore(40);
    profile->SetLeaguePrevScore(30);
    profile->SetPrevLobbyLeaguePlayerPosition(5);
    profile->PrevLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::Promotion;
    profile->SetLastLeaguePlayerPosition(9);
    WriteAll(folder.path / LeaderboardSave::FileName, "{}");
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
             p.SetHasInfiniteLives(true);
             p.SetInfiniteLivesDueTime(now.AddSeconds(100));
         },
         [now](const PlayerProfile& p) { EXPECT_EQ(p.InfiniteLivesDueTime(), now.AddSeconds(700)); },
         {"infinite 600 League Journey league -1"}, nullptr},
        {"infinite life, flagged but expired",
         {{"infinite_life", 600}},
         [now](PlayerProfile& p) {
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
        t.Command().ClaimLeagueReward(c.rewards);
        c.check(*t.profile);
        EXPECT_EQ(t.analytics->lines, c.events);
        if (c.logged) {
            EXPECT_TRUE(Logged(t.Errors(), "Reward gems not implemented"));
            EXPECT_TRUE(Logged(t.Errors(), c.logged));
        }
    }
}

TEST_F(ResetTest, WeeklyQuestsReportOnlyAWeekWithProgressOrAClaim) {
    struct Case {
        const char* name;
        int progress;
        bool claimed;
        bool reported;
    };
    const std::vector<Case> cases = {{"untouched", 0, false, false}, {"progress", 2, false, true}, {"claimed", 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = std::make_shared<RecordingWeeklyQuestsService>();
        analytics->lines.clear();
        auto quest = std::make_shared<WeeklyQuestData>("q1", 10, 1, "Collect");
        quest->SetQuestProgress(c.progress);
        quest->SetClaimed(c.claimed);
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
        quests.Set("collect_chips", quest);
        profile->WeeklyQuests()->Set(quests, {}, Engine::DateTime::UtcNow(), 1, {}, 3);
        ResetWeeklyQuestsProgressCommand(service, analytics, profile).Execute();
        EXPECT_EQ(*service->log, std::vector<std::string>{"weekly.GenerateNewWeek"});
        EXPECT_EQ(analytics->Resets(), c.reported ? std::vector<std::string>{"WeeklyQuests"} : std::vector<std::string>{});
    }
}

TEST_F(ResetTest, TheDailyRewardsResetClearsTheLadderAndWritesANewSnapshot) {
    DailyRewardsConfiguration downloaded;
    downloaded.Version = 5;
    auto provider = std::make_shared<DailyRewardsConfigurationProvider>(
        profile, folder.path, [&] { return std::make_shared<const DailyRewardsConfiguration>(downloaded); });
    auto& data = *profile->DailyRewards();
    data.LteAutoShowNumber = 3;
    data.AllRewardsResetAt = Engine::DateTime::UtcNow();
    data.SetFreeRewardResetAt(Engine::DateTime::UtcNow());
    data.SetCompletedRvRewardId(2);
    int changes = 0;
    auto connection = data.DailyRewardsDataChanged.Connect([&] { ++changes; });

    ResetDailyQuestsProgressCommand(profile, provider, analytics).Execute();
    EXPECT_EQ(analytics->Resets(), std::vector<std::string>{"DailyRewards"});
    EXPECT_EQ(data.LteAutoShowNumber, 0);
    EXPECT_EQ(data.AllRewardsResetAt, Engine::DateTime::MinValue());
    EXPECT_EQ(data.FreeRewardResetAt(), Engine::DateTime::MinValue());
    EXPECT_EQ(data.CompletedRvRewardId(), 0);
    EXPECT_EQ(changes, 2);
    const auto snapshot = provider->GetCachedDailyRewardsConfiguration();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Version, 5);

    analytics->lines.clear();
    ResetDailyQuestsProgressCommand(profile, provider, analytics).Execute(); // no progress left
    EXPECT_TRUE(analytics->Resets().empty());
}

} // namespace
} // namespace Client::Runtime::Testing
