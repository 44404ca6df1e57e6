/*
 * Checks how bots gain score over time in leagues and races. The tests go from the parts to the
 * whole: weights per period from a beta density, expected levels split into checks, the number of
 * periods due, one check with its rubber band, then a league checkup over a clock that the test
 * advances. The profile counts the periods already applied, so a late checkup catches up without
 * applying one twice.
 */
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Features/Competitions/BotProgress.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

const DateTime Start(2024, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc);

TEST(CalculateBetaDistributionCommand, WeighsEachPeriodByTheDensityAtItsEndAndTheLastAtZero) {
    auto behaviour = std::make_shared<FixedConfiguration<BotsBehaviorConfiguration>>();
    behaviour->value->BotsBehavior.Set("x", Behaviour("a", 10, 0.5f)); // Beta(2, 2) = 6x(1 - x)
    BotBehaviorConfiguration flat = Behaviour("flat", 10, 0.5f);
    // With alpha and beta 1 the density is 1 everywhere, so these weights show the period rule
    // alone: five ones and a final 0.
    flat.BotDistAlpha = flat.BotDistBeta = 1.0f; // uniform
    behaviour->value->BotsBehavior.Set("y", flat);
    // A stage of 3600 s in periods of 600 s gives six weights per type. The result is keyed by the
    // bot type (a, flat), not by the map keys x and y.
    const BotProgress::Weights weights = CalculateBetaDistributionCommand(behaviour).Execute(3600 / 600, 600, 3600);
    ASSERT_EQ(weights.size(), 2u);
    const BotProgress::TypeWeights& a = *weights.Find("a");
    ASSERT_EQ(a.Weights.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        const double x = (i + 1) / 6.0;
        EXPECT_NEAR(a.Weights[static_cast<std::size_t>(i)], 6 * x * (1 - x), 1e-5) << i;
    }
    EXPECT_EQ(a.Weights[5], 0.0f); // t = d
    // At x = i / 6 the density is i x (6 - i) / 6, so the sum is (5 + 8 + 9 + 8 + 5) / 6.
    EXPECT_NEAR(a.Sum, 35.0 / 6.0, 1e-5);
    EXPECT_EQ(weights.Find("flat")->Weights, (std::vector<float>{1, 1, 1, 1, 1, 0}));
}

TEST(BotProgress, ExpectedLevelsAreSplitIntoWholeChecksAndOneFraction) {
    const BotProgress::Weights weights{{"a", {{1.0f, 3.0f}, 4.0f}}};
    const BotSaveModel bot{"1", "Ann", "av", "a", 100, 0.5f};
    std::vector<float> multipliers;
    // 86400 s x 0.096 x 100 / 86400 x 1 / 4 = 2.4 over the first period.
    BotProgress::RunChecks(bot, weights, 0, 1, 0.096f, 86400, [&](float m) { multipliers.push_back(m); });
    // Two whole levels run at multiplier 1 and the rest at 0.4, so the multipliers add up to the
    // expected 2.4.
    ASSERT_EQ(multipliers.size(), 3u);
    EXPECT_EQ(multipliers[0], 1.0f);
    EXPECT_EQ(multipliers[1], 1.0f);
    EXPECT_NEAR(multipliers[2], 0.4f, 1e-5);
}

TEST(BotProgress, BrokenInputsAreLoggedAndMoveNobody) {
    const BotSaveModel bot{"1", "Ann", "av", "a", 100, 0.5f};
    struct Case {
        const char* name;
        BotProgress::Weights weights;
        int from, count;
        std::size_t checks;
    };
    // A zero or infinite sum gives no usable share, and a type absent from the weights has none,
    // so no check runs. In the last case periods 0 and 1 together expect 0.001 x 100 x 2 / 2 = 0.1
    // levels: one fractional check for the span, not one per period.
    const std::vector<Case> cases = {
        {"all weights 0", {{"a", {{0.0f, 0.0f}, 0.0f}}}, 0, 2, 0},
        {"an infinite weight", {{"a", {{INFINITY, 1.0f}, INFINITY}}}, 0, 2, 0},
        {"a type without weights", {{"b", {{1.0f}, 1.0f}}}, 0, 1, 0},
        // Periods 2 and 3 lie past the list (a head start longer than the stage): skipped.
        {"periods past the list", {{"a", {{1.0f, 1.0f}, 2.0f}}}, 0, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ScopedLogCapture log;
        std::vector<float> multipliers;
        BotProgress::RunChecks(bot, c.weights, c.from, c.count, 0.001f, 86400, [&](float m) { multipliers.push_back(m); });
        EXPECT_EQ(multipliers.size(), c.checks);
        EXPECT_GT(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
    }
}

TEST(BotProgress, AnExpectationBeyondReasonRunsABoundedNumberOfChecks) {
    Engine::ScopedLogCapture log;
    const BotProgress::Weights weights{{"a", {{1.0f}, 1.0f}}};
    int checks = 0;
    // The expectation is 1e6 x 1e6 = 1e12 levels, far too many to run one by one, so the count
    // stops at the limit and the cut is logged.
    BotProgress::RunChecks({"1", "", "", "a", 1000000, 0.5f}, weights, 0, 1, 1e6f, 86400, [&](float) { ++checks; });
    EXPECT_EQ(checks, BotProgress::MaxChecksPerCheckup);
    EXPECT_TRUE(log->Contains("are checked"));
}

TEST(BotProgress, PeriodsDueCatchUpAfterAnAbsenceAndNeverPassTheEnd) {
    const int day = 86400;
    struct Case {
        const char* name;
        TimeSpan since;
        int period, applied, expected;
    };
    // The result is the whole periods elapsed, held between 0 and the league's 72, less those
    // applied: 71.5 h gives 71 - 24 = 47, four days give 72 - 24 = 48. A start in the future or a
    // period of 0 gives 0, and a negative saved count is taken as 0.
    const std::vector<Case> cases = {
        {"two days closed in a three-day league", TimeSpan::FromHours(71.5), 3600, 24, 47},
        {"after the end: the rest", TimeSpan::FromDays(4), 3600, 24, 48},
        {"after the end, once more: none", TimeSpan::FromDays(4), 3600, 72, 0},
        {"within the first period", TimeSpan::FromMinutes(59), 3600, 0, 0},
        {"a clock before the start", -TimeSpan::FromHours(5), 3600, 3, 0},
        {"a period of 0 s", TimeSpan::FromHours(5), 0, 0, 0},
        {"a saved count below 0", TimeSpan::FromDays(4), 3600, INT32_MIN, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BotProgress::PeriodsDue(Start, 3 * day, c.period, c.applied, Start + c.since), c.expected);
    }
}

TEST(BotProgress, TheRubberBandRestsAheadAndChasesBehind) {
    const BotBehaviorConfiguration resting = Behaviour("a", 10, 1.0f, 0.0f, 1.0f);
    const BotBehaviorConfiguration oneRoll = Behaviour("a", 10, 0.5f, 0.0f, 0.0f);
    const BotBehaviorConfiguration endless = Behaviour("a", 10, 0.0f, 1.0f, 0.0f);
    int player = 0, bot = 0;
    // The contest reads both scores at the time of the check and moves the bot through its third
    // function, so the blocks below can reset the two locals.
    const BotProgress::Contest contest{[&] { return player; }, [&] { return bot; }, [&] { ++bot; }};
    {
        SeededRandom random(7);
        player = 1;
        bot = 3;
        for (int i = 0; i < 100; ++i) BotProgress::Check(resting, 1.0f, 1.0f, contest);
        EXPECT_EQ(bot, 3); // ahead, RubberRest 1: never moves
    }
    {
        // Two draws go to each check: 0.25 is below the win rate 0.5 and wins, 0.75 loses. The
        // draws 0.5 and 0.001 are the chase rolls, which fail at a chase chance of 0.
        TestSupport::ScopedScriptedRandom random({0.25, 0.5, 0.75, 0.001});
        player = 5;
        bot = 0;
        BotProgress::Check(oneRoll, 0.5f, 1.0f, contest); // a won roll, then no chase
        BotProgress::Check(oneRoll, 0.5f, 1.0f, contest); // a lost roll, then no chase
        EXPECT_EQ(bot, 1);
    }
    {
        Engine::ScopedLogCapture log;
        SeededRandom random(7);
        player = 5;
        bot = 0;
        // With a win rate of 0 the bot stays behind, and a chase chance of 1 asks for another roll
        // every time, so the check has to end at its own limit.
        BotProgress::Check(endless, 0.0f, 1.0f, contest); // never wins, always chases: stops
        EXPECT_EQ(bot, 0);
        EXPECT_TRUE(log->Contains("stopped after"));
    }
}

// A three-day league of 72 one-hour periods and four bots, its table saved in place.
struct LeagueWorld : RaceWorld {
    std::shared_ptr<LeaguesConfigurationProvider> leagues = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path);
    std::shared_ptr<LeaderboardSave> save = std::make_shared<LeaderboardSave>();
    std::shared_ptr<LeagueLeaderboardBotsCheckupCommand> checkup;

    LeagueWorld() {
        LeagueLeaderboardConfiguration league;
        league.LeagueId = "bronze";
        league.LeagueTimeDuration = 3 * 86400;
        league.BotsCheckPeriod = 3600;
        league.BotsSpeedUp = 1.0f;
        EXPECT_TRUE(leagues->SaveLeagueConfiguration(league));
        profile->SetLeagueId("bronze");
        // The start date is the zero point from which the checkup counts its periods.
        profile->SetLeagueStartDate(clock->UtcNow());
        LeagueRows rows;
        for (int i = 0; i < 4; ++i)
            rows.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(i + 1, 0, false,
                                                                          std::make_shared<BotSaveModel>(BotSaveModel{std::to_string(i), "", "", "a", 40, 0.5f})));
        // The player's row sits among the bots at index 2 and has no bot model, so a checkup has
        // to step over it.
        rows.insert(rows.begin() + 2, std::make_shared<LeagueLeaderboardPlayerModel>(3, 0, true, nullptr));
        save->SetPlayersLeague(rows);
        checkup = std::make_shared<LeagueLeaderboardBotsCheckupCommand>(
            profile, leagues, [this] { return save; }, beta,
            std::make_shared<LeagueLeaderboardBotsPromotionCommand>(behaviour, profile));
    }
};

TEST(LeagueLeaderboardBotsCheckupCommand, AppliesThePeriodsMissedAtOnceAndThenOnlyNewOnes) {
    LeagueWorld world;
    SeededRandom random(7);
    world.profile->SetLeagueScore(1000); // far ahead: the bots chase but never catch up
    const LeagueRows before = world.save->PlayersLeague();
    // 24.5 h count as 24 periods. The half is not lost, since the next count runs from the
    // league's start again: 24.5 + 47 = 71.5 h gives 71.
    world.clock->Advance(TimeSpan::FromHours(24.5));
    world.checkup->Execute();
    EXPECT_EQ(world.profile->LeagueBotsUpdateCount, 24);
    world.clock->Advance(TimeSpan::FromHours(47)); // closed for two days
    world.checkup->Execute();
    EXPECT_EQ(world.profile->LeagueBotsUpdateCount, 71);
    int scores = 0;
    for (const auto& row : world.save->PlayersLeague()) scores += row->Score;
    EXPECT_GT(scores, 0);
    // The copy shares its row objects with the table, so this compares identity and order, not
    // scores.
    EXPECT_EQ(world.save->PlayersLeague(), before); // the same rows, in the same order
    EXPECT_EQ(world.save->PlayersLeague()[2]->Score, 0);
    // Past the end the count stops at 72, and the second checkup finds nothing left to apply.
    world.clock->Advance(TimeSpan::FromDays(3));
    world.checkup->Execute();
    world.checkup->Execute();
    EXPECT_EQ(world.profile->LeagueBotsUpdateCount, 72);
}

TEST(RaceBotsCheckupCommand, ARepeatingStageStartedForTheThirdTimeSpeedsItsBotsUp) {
    RaceWorld world;
    StageConfiguration stage = Stage("r");
    stage.BotsSpeedUp = 2.0f;
    stage.BotsSpeedUpRepeatAdd = 0.5f;
    stage.BotsSpeedUpRepeatMultiplier = 3.0f;
    world.Race().StageStartsCount = 3;
    // Three starts mean two repeats, each turning s into 0.5 + s x 3: 2 becomes 6.5, and 6.5
    // becomes 20.
    EXPECT_FLOAT_EQ(world.checkup->CalculateSpeedUp(stage), 0.5f + (0.5f + 2.0f * 3.0f) * 3.0f);
    world.Race().StageStartsCount = 1;
    EXPECT_FLOAT_EQ(world.checkup->CalculateSpeedUp(stage), 2.0f);
    world.Race().StageStartsCount = INT32_MAX; // a hostile saved count: bounded steps, no freeze
    // With a multiplier of 1 a step just adds 0.5, so the result shows how many steps ran.
    stage.BotsSpeedUpRepeatMultiplier = 1.0f;
    EXPECT_FLOAT_EQ(world.checkup->CalculateSpeedUp(stage), 2.0f + 0.5f * RaceBotsCheckupCommand::MaxRepeatSteps);
}

} // namespace
} // namespace Client::Runtime::Testing
