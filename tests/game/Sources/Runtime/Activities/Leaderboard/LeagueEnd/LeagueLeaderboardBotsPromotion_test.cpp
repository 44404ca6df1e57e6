/*
 * Runs the league bots' check-up through the loaded checker scene and reads the result from the
 * profile's update counter and the bots' summed score. The fixture binds the save file and the
 * check-up command before the scene is loaded. A test then sets how long ago the league began,
 * loads the scene and runs time forward.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueLeaderboardCheckerScene.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeaderboardSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

// "LeagueLeaderboardChecker" loaded over a league of hourly checks with the real check-up.
struct LeagueBotsLoopTest : LeaderboardSceneWorld {
    LeagueBotsLoopTest() {
        auto& app = runtime.ApplicationContext();
        app.BindInstance<LeaderboardSaveFile>(file);
        // The save is passed as a lambda over this fixture, so the command gets whatever save
        // holds at the moment it asks, not the value from construction.
        app.BindInstance<LeagueLeaderboardBotsCheckupCommand>(std::make_shared<LeagueLeaderboardBotsCheckupCommand>(
            profile, leagues, [this] { return save; }, std::make_shared<CalculateBetaDistributionCommand>(behaviour),
            std::make_shared<LeagueLeaderboardBotsPromotionCommand>(behaviour, profile)));
        runtime.Scenes().Registry().Register(BootstrapScenes::LeagueLeaderboardChecker, LeagueLeaderboardCheckerScene::Build);
        Table(30, 12);
    }
    // Counts back from the fake clock, so a larger argument means more elapsed check periods.
    void Started(double secondsAgo) {
        profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromSeconds(secondsAgo));
    }
    void LoadChecker() {
        auto load = runtime.Scenes().LoadSceneAsync(BootstrapScenes::LeagueLeaderboardChecker, Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !load->IsDone(); ++i) frames.Step(1);
        ASSERT_TRUE(load->IsDone());
    }
    int BotsScore() {
        int total = 0;
        // The player's row is left out, so a change in the sum comes from the bots alone.
        for (const auto& row : save->PlayersLeague())
            if (!row->IsMe) total += row->Score;
        return total;
    }
};

TEST_F(LeagueBotsLoopTest, TheFirstCheckUpComesAfterAnHourAndNotAgainBeforeTheSecond) {
    // The league is about 3598 s old at the start: 1.5 s later it is still short of 3600, and the
    // next 2 s carry it past.
    Started(3600 - 2);
    LoadChecker();
    Run(1.5);
    EXPECT_EQ(profile->LeagueBotsUpdateCount, 0) << "before the hour";
    Run(2);
    EXPECT_EQ(profile->LeagueBotsUpdateCount, 1);
    Run(5);
    EXPECT_EQ(profile->LeagueBotsUpdateCount, 1) << "the second hour has not passed";
}

TEST_F(LeagueBotsLoopTest, PeriodsPassedWhileClosedComeTogetherAndNothingAfterTheEnd) {
    // 10810 s hold three whole periods of 3600 s, hence three updates at once.
    Started(3 * 3600 + 10);
    LoadChecker();
    Run(2);
    EXPECT_EQ(profile->LeagueBotsUpdateCount, 3);

    // Cleared by hand, so a zero further down proves that no check ran after the start was moved.
    // Eight days lie beyond the league's seven.
    profile->LeagueBotsUpdateCount = 0;
    Started(8 * 86400);
    const int before = BotsScore();
    Run(3);
    EXPECT_EQ(profile->LeagueBotsUpdateCount, 0) << "the league is over";
    EXPECT_EQ(BotsScore(), before);
}

TEST_F(LeagueBotsLoopTest, AProfileInNoLeagueIsLeftAlone) {
    profile->SetLeagueId(std::nullopt);
    // Five periods are due by the clock, so the missing league id is what keeps the counter at
    // zero.
    Started(5 * 3600);
    LoadChecker();
    Run(3);
    EXPECT_EQ(profile->LeagueBotsUpdateCount, 0);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

} // namespace
} // namespace Client::Runtime::Testing
