/*
 * Drives the leaderboard cheat page and checks the league score, position, start time and bot
 * scores it leaves behind. The fixture creates the leaderboard save, dates the league's start an
 * hour back and registers the page; tests then shape the table, press an action by its id and read
 * the profile and the save. The rows are shared with the save, so a score written through a
 * helper's result changes the table the page works on. The bots' promotion is checked by repeating
 * it on copies with the same random seed.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/LeaderboardDebugClass.h"

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Math/Random.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueRun.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"

namespace Client::Cheats::Testing {
namespace {

using Runtime::LeagueRows;

const std::string LeaderboardPage = "Client.Cheats.LeaderboardDebugClass";

// A running league an hour old over the game's first league table (as the start-up makes it).
struct LeaderboardPageTest : ProgressPagesTest {
    std::shared_ptr<Runtime::LeaguesConfigurationProvider> leagues = App<Runtime::LeaguesConfigurationProvider>();
    std::shared_ptr<Runtime::LeaderboardSave> save;
    std::shared_ptr<const Runtime::LeagueLeaderboardConfiguration> league;
    Engine::DateTime started = Engine::Clock::Get().UtcNow().AddSeconds(-3600);

    // The save is created before it is fetched and before the league is looked up; a profile
    // without a league id looks it up with an empty one.
    LeaderboardPageTest() {
        App<Runtime::CreateLeaderboardSaveCommand>()->Execute(profile);
        save = App<Runtime::LeaderboardSave>();
        league = leagues->ActiveLeagueLeaderboardConfiguration(profile->LeagueId().value_or(""));
        profile->SetLeagueStartDate(started);
        Register<LeaderboardDebugClass>();
    }
    // These checks stand here because a fatal assertion cannot be used in a constructor, and one
    // that fails in SetUp keeps the test body from running. Three bots are needed since the tables
    // below give up to three scores.
    void SetUp() override {
        ASSERT_TRUE(save);
        ASSERT_TRUE(league);
        ASSERT_GE(Bots().size(), 3u) << "the first league has too few bots for these tests";
    }

    // Returns the save's own row objects in table order, leaving out null rows and the player's;
    // copy a row before changing it if the table must stay as it is.
    LeagueRows Bots() const {
        LeagueRows bots;
        for (const auto& row : save->PlayersLeague())
            if (row && !row->IsMe) bots.push_back(row);
        return bots;
    }
    std::shared_ptr<Runtime::LeagueLeaderboardPlayerModel> Me() const {
        for (const auto& row : save->PlayersLeague())
            if (row && row->IsMe) return row;
        return nullptr;
    }
    // The table cut to the player's row and bots scoring `others`, in that order; the
    // player's league score `mine`.
    void Table(int mine, const std::vector<int>& others) {
        // Collected before the table is replaced, because the cut is lasting: later calls find
        // only the bots kept here. A list of scores must therefore be no longer than the bots
        // still in the table, as the index is not checked.
        LeagueRows bots = Bots();
        LeagueRows rows{Me()};
        for (std::size_t i = 0; i < others.size(); ++i) {
            bots[i]->Score = others[i];
            rows.push_back(bots[i]);
        }
        save->SetPlayersLeague(rows);
        profile->SetLeagueScore(mine);
    }
    bool LeagueRuns() const { return Runtime::LeagueRun::Running(*profile, *league); }
    std::vector<int> BotScores() const {
        std::vector<int> scores;
        for (const auto& bot : Bots()) scores.push_back(bot->Score);
        return scores;
    }
};

TEST_F(LeaderboardPageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(LeaderboardPage),
              (Lines{
                  "LEADERBOARD | League | m_leagueScore | League Score: | Score in current League | read-only value",
                  "LEADERBOARD | League | AddLeagueScore | Add 1 score |  | action",
                  "LEADERBOARD | League | EndLeagueWithCurrentProgress | End League With Current Progress |  | action",
                  "LEADERBOARD | League | EndLeagueWithTopPosition | End League With Top Position |  | action",
                  "LEADERBOARD | League | EndLeagueWithBottomPosition | End League With Bottom Position |  | action",
                  "LEADERBOARD | League | PromoteBotsByTime | Add score to bots base on time |  | action",
              }));
}

// Each action's score and position (1 + the other rows scoring above, ties not counted); the
// ending ones move the start so that the league's end is now, which the league checks see.
TEST_F(LeaderboardPageTest, ActionsSetTheScoreThePositionAndTheLeaguesEnd) {
    struct Case {
        const char* action;
        int mine;
        std::vector<int> others;
        int score;
        int position;
        bool ended;
    };
    // The top position takes the best other score plus one, 55 + 1 = 56. The bottom one takes 0,
    // which ties with the bot at 0 and has 40 and 12 above it, so 1 + 2 = 3. In the last case 54 +
    // 1 = 55 ties with the leader and already counts as first.
    const Case cases[] = {
        {"EndLeagueWithTopPosition", 20, {40, 55, 12}, 56, 1, true},
        {"EndLeagueWithBottomPosition", 30, {40, 0, 12}, 0, 3, true},
        {"EndLeagueWithCurrentProgress", 41, {40, 55, 12}, 41, 2, true},
        {"AddLeagueScore", 40, {40, 55, 12}, 41, 2, false},
        {"AddLeagueScore", 54, {40, 55, 12}, 55, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // An ending action in the case before has moved the start, and this case needs a running
        // league again.
        profile->SetLeagueStartDate(started);
        Table(c.mine, c.others);
        // A table of four rows has no position 99, so the expected position must come from the
        // press.
        profile->SetLastLeaguePlayerPosition(99);
        ASSERT_TRUE(LeagueRuns());
        Press(LeaderboardPage + "." + c.action);
        EXPECT_EQ(profile->LeagueScore(), c.score);
        EXPECT_EQ(Read(LeaderboardPage + ".m_leagueScore"), c.score);
        EXPECT_EQ(profile->LastLeaguePlayerPosition(), c.position);
        EXPECT_EQ(LeagueRuns(), !c.ended);
        if (c.ended) {
            // The end is the start plus the duration, so an end at the present moment means a
            // start one full duration ago.
            EXPECT_EQ(profile->LeagueStartDate(), Engine::Clock::Get().UtcNow().AddSeconds(-league->LeagueTimeDuration));
        } else {
            EXPECT_EQ(profile->LeagueStartDate(), started);
        }
    }
}

TEST_F(LeaderboardPageTest, TheTopPositionWithoutAnotherRowChangesNothing) {
    // With the player's row alone there is no best other score to go above, so the action has to
    // stop before it writes the score, the position or the start.
    Table(20, {});
    profile->SetLastLeaguePlayerPosition(4);
    log->Clear();
    Press(LeaderboardPage + ".EndLeagueWithTopPosition");
    EXPECT_TRUE(log->Contains("no other row"));
    EXPECT_EQ(profile->LeagueScore(), 20);
    EXPECT_EQ(profile->LastLeaguePlayerPosition(), 4);
    EXPECT_EQ(profile->LeagueStartDate(), started);
}

// One check period from the profile's count, exactly as the bots' own promotion applies it
// (same draws): the count is not advanced and the player's position is not recomputed.
TEST_F(LeaderboardPageTest, BotsGainOneCheckPeriodFromTheProfilesCount) {
    ASSERT_GT(league->BotsCheckPeriod, 0);
    // The number of whole check periods in the league; integer division drops a rest, so a
    // duration of 100 with a period of 30 would give 3.
    const int stages = league->LeagueTimeDuration / league->BotsCheckPeriod;
    // A count in the middle of the league, to be told apart from one that starts at 0.
    profile->LeagueBotsUpdateCount = stages / 2;
    profile->SetLastLeaguePlayerPosition(77);
    LeagueRows copies;
    for (const auto& bot : Bots()) {
        // Copying a row copies only the pointer to its BotSaveModel, so that is cloned too.
        // Otherwise the page's promotion could change the state from which the comparison run
        // starts.
        auto copy = std::make_shared<Runtime::LeagueLeaderboardPlayerModel>(*bot);
        if (bot->BotSaveModel) copy->BotSaveModel = std::make_shared<Runtime::BotSaveModel>(*bot->BotSaveModel);
        copies.push_back(copy);
    }
    const std::vector<int> before = BotScores();
    {
        // Each run has its own block and a new source with the same seed, so that both draw the
        // same numbers from the beginning.
        Engine::ScopedRandomSource seeded(std::make_shared<Engine::MersenneRandomSource>(11));
        Press(LeaderboardPage + ".PromoteBotsByTime");
    }
    {
        Engine::ScopedRandomSource seeded(std::make_shared<Engine::MersenneRandomSource>(11));
        const auto weights = App<Runtime::CalculateBetaDistributionCommand>()->Execute(stages, league->BotsCheckPeriod, league->LeagueTimeDuration);
        App<Runtime::LeagueLeaderboardBotsPromotionCommand>()->Execute(copies, weights, stages / 2, 1, league->BotsSpeedUp,
                                                                        league->LeagueTimeDuration);
    }
    std::vector<int> expected;
    for (const auto& copy : copies) expected.push_back(copy->Score);
    EXPECT_EQ(BotScores(), expected);
    const std::vector<int> after = BotScores();
    // Equal scores alone would also result if neither run had promoted a bot; a higher total rules
    // that out.
    EXPECT_GT(std::accumulate(after.begin(), after.end(), 0), std::accumulate(before.begin(), before.end(), 0))
        << "the period chosen gave the bots nothing, so the comparison shows little";
    EXPECT_EQ(profile->LeagueBotsUpdateCount, stages / 2);
    EXPECT_EQ(profile->LastLeaguePlayerPosition(), 77);
}

// A check period of 0 would divide the league's duration by zero.
TEST_F(LeaderboardPageTest, ACheckPeriodOfZeroIsLoggedAndPromotesNoBot) {
    // The league is held as const, so the period is changed in a copy, which is then saved under
    // the provider.
    Runtime::LeagueLeaderboardConfiguration broken = *league;
    broken.BotsCheckPeriod = 0;
    ASSERT_TRUE(leagues->SaveLeagueConfiguration(broken));
    // Drops the league the provider has cached; the assertion after it confirms that the changed
    // period is what a lookup now returns.
    leagues->ResetCachedLeague();
    ASSERT_EQ(leagues->ActiveLeagueLeaderboardConfiguration(profile->LeagueId().value_or(""))->BotsCheckPeriod, 0);
    const std::vector<int> before = BotScores();
    log->Clear();
    Press(LeaderboardPage + ".PromoteBotsByTime");
    EXPECT_TRUE(log->Contains("BotsCheckPeriod is 0"));
    EXPECT_EQ(BotScores(), before);
}

TEST_F(LeaderboardPageTest, WithoutTheBotsPromotionItLogsTheMissingCommand) {
    Engine::DiContainer bare;
    // The profile is the one service bound, so the action cannot fail for want of a profile and
    // gets as far as the missing command.
    bare.Bind<Runtime::PlayerProfile>().FromInstance(profile);
    LeaderboardDebugClass page(bare);
    log->Clear();
    page.PromoteBotsByTime();
    EXPECT_TRUE(log->Contains("LeagueLeaderboardBotsCheckupCommand not exist!"));
    // Exactly one error: the action reports the missing command and adds no further errors after
    // it.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace Client::Cheats::Testing
