#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/autoplay/lib/Autoplay.h"

namespace Autoplay {
namespace {

using Json = nlohmann::ordered_json;

Client::Runtime::SolverDocument::Document Document(std::vector<std::string> cells, Json extra = Json::object()) {
    Json level = {{"Id", "autoplay"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", 60},
                  {"MaxBlockSize", 5},  {"Colors", {"a", "b", "c"}}};
    for (auto& [key, value] : extra.items()) level[key] = value;
    return Client::Runtime::SolverDocument::Read(Json{{"Level", level}, {"GameConfiguration", {{"ScorePerChip", 1}}}});
}

// A ring of seven cells with a preset and a moves lock; a board with planks and bombs.
std::vector<Client::Runtime::SolverDocument::Document> TestLevels() {
    return {
        Document({"pos:0.0", "pos:0.1;stack:ab", "pos:1.0", "pos:1.1", "pos:-1.0", "pos:-1.1;m:4", "pos:0.-1"}),
        Document({"pos:0.0;w:1", "pos:1.0", "pos:2.0;pb:1", "pos:0.1", "pos:1.1;stack:cc", "pos:2.1", "pos:0.2", "pos:1.2",
                  "pos:2.2"}),
    };
}

// Each slice plays one test level over a block of seeds, so the slices run side by side.
struct SeedSlice {
    std::size_t Level;
    std::uint32_t FirstSeed;
    std::uint32_t LastSeed;
};

std::vector<SeedSlice> Slices(std::uint32_t seeds, std::uint32_t perSlice) {
    std::vector<SeedSlice> slices;
    for (std::size_t level = 0; level < TestLevels().size(); ++level)
        for (std::uint32_t first = 1; first <= seeds; first += perSlice)
            slices.push_back({level, first, std::min(seeds, first + perSlice - 1)});
    return slices;
}

std::string SliceName(const testing::TestParamInfo<SeedSlice>& info) {
    return "Level" + std::to_string(info.param.Level) + "Seeds" + std::to_string(info.param.FirstSeed) + "To" +
           std::to_string(info.param.LastSeed);
}

class AutoplaySeededRuns : public testing::TestWithParam<SeedSlice> {};

TEST_P(AutoplaySeededRuns, KeepTheViewsEqualToTheSolverAndRepeat) {
    const HandRecords records = HandRecords::Load();
    const auto level = TestLevels().at(GetParam().Level);
    for (std::uint32_t seed = GetParam().FirstSeed; seed <= GetParam().LastSeed; ++seed) {
        RunOptions options;
        options.Seed = seed;
        options.MaxMoves = 40;
        options.CheckTurns = true;
        const RunReport report = PlayOnce(level, records, options);
        EXPECT_NE(report.Outcome, "stuck") << "seed " << seed;
        EXPECT_GT(report.Moves, 0) << "seed " << seed;
        EXPECT_TRUE(report.Mismatches.empty()) << "seed " << seed << ": " << report.Mismatches.front();
        EXPECT_GE(report.HandsGenerated, 1);
        if (seed <= 3) {
            RunReport again = PlayOnce(level, records, options);
            again.SolverSeconds = report.SolverSeconds; // wall time
            EXPECT_EQ(again, report) << "seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplaySeededRuns, testing::ValuesIn(Slices(50, 10)), SliceName);

// The whole level drawn: after every turn the frame shows each chip on its cell in stack
// order and the counters as the level has them.
class AutoplayDrawnRuns : public testing::TestWithParam<SeedSlice> {};

TEST_P(AutoplayDrawnRuns, TheSettledFrameOfEveryTurnShowsTheLevel) {
    const HandRecords records = HandRecords::Load();
    const auto level = TestLevels().at(GetParam().Level);
    for (std::uint32_t seed = GetParam().FirstSeed; seed <= GetParam().LastSeed; ++seed) {
        RunOptions options;
        options.Seed = seed;
        options.MaxMoves = 20;
        options.CheckFrames = true;
        const RunReport report = PlayOnce(level, records, options);
        EXPECT_NE(report.Outcome, "stuck") << "seed " << seed;
        EXPECT_GT(report.CheckedFrames, 0) << "seed " << seed;
        EXPECT_TRUE(report.FrameMismatches.empty()) << "seed " << seed << ": " << report.FrameMismatches.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayDrawnRuns, testing::ValuesIn(Slices(3, 1)), SliceName);

// Rockets aimed at planks and nests in range hit them, and once none is left they find no
// target and stay on their cells: either way the views keep to the solver's board.
TEST(Autoplay, TurnsThatLaunchRocketsAreChecked) {
    const auto level = Document({"pos:0.0;pb:2", "pos:1.0", "pos:2.0;w:2", "pos:0.1", "pos:1.1;pb:1", "pos:2.1",
                                 "pos:0.2;ch:True", "pos:1.2", "pos:2.2;pb:3", "pos:3.1", "pos:3.2;w:1", "pos:-1.1"},
                                {{"TargetWoodPlanks", 9}, {"TargetEggs", 2}});
    RunOptions options;
    options.MaxMoves = 40;
    options.CheckTurns = true;
    options.PepperTargets = std::make_shared<Client::Runtime::GameplayMechanicsConfiguration>(
        Json::parse(R"({"PepperTargets": {
            "30": [{"Targets": ["TileSystem:WoodPlanks", "RangeMax:3"]}],
            "10": [{"Targets": ["TileSystem:WoodPlanks"]}, {"Targets": ["TileSystem:ChickenNest"]}],
            "0": [{"Targets": ["Stack", "StackChipsMax"]}]}})")
            .get<Client::Runtime::GameplayMechanicsConfiguration>());
    int rocketTurns = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        options.Seed = seed;
        const RunReport report = PlayOnce(level, HandRecords::Load(), options);
        EXPECT_NE(report.Outcome, "stuck") << "seed " << seed;
        EXPECT_TRUE(report.Mismatches.empty()) << "seed " << seed << ": " << report.Mismatches.front();
        rocketTurns += report.RocketTurns;
    }
    EXPECT_GT(rocketTurns, 0);
}

TEST(Autoplay, TheGreedyPlayerPlaysToAnEnd) {
    const HandRecords records = HandRecords::Load();
    RunOptions options;
    options.Player = PlayerKind::Greedy;
    options.MaxMoves = 40;
    const RunReport report = PlayOnce(TestLevels().front(), records, options);
    EXPECT_TRUE(report.Outcome == "win" || report.Outcome == "loss" || report.Outcome == "cap") << report.Outcome;
    EXPECT_GT(report.Moves, 0);
}

// Two of three cells wait for a score the level never makes: with the table the first drop
// fills the one open cell and the level is lost; without it all three cells are open.
TEST(Autoplay, CellsLockedByTheScoreTableStayLocked) {
    const auto level = Document({"pos:0.0", "pos:0.1;st:far", "pos:1.0;st:far"});
    RunOptions options;
    options.MaxMoves = 40;
    auto table = std::make_shared<Client::Runtime::CellUnlockScoreTableConfiguration>();
    table->ScoreTable = {{"far", 1000}};
    options.ScoreTable = table;
    const RunReport locked = PlayOnce(level, HandRecords::Load(), options);
    EXPECT_EQ(locked.Outcome, "loss");
    EXPECT_EQ(locked.Moves, 1);
    options.ScoreTable = nullptr;
    EXPECT_GT(PlayOnce(level, HandRecords::Load(), options).Moves, 1);
}

// The popups through their stand-ins: every won run sees the level-won popup come up and
// continues; a full board is the loss unless the run may take a play-on, which empties cells
// and lets the run go on.
TEST(Autoplay, ThePopupsAreAnsweredThroughTheScene) {
    const HandRecords records = HandRecords::Load();
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        RunOptions options;
        options.Seed = seed;
        options.MaxMoves = 40;
        const RunReport report = PlayOnce(TestLevels().front(), records, options);
        if (report.Outcome != "win") continue;
        ++wins;
        EXPECT_TRUE(report.LevelWonPopup) << "seed " << seed;
    }
    EXPECT_GT(wins, 0);

    const auto small = Document({"pos:0.0", "pos:0.1", "pos:1.0"}, {{"TargetScore", 1000}});
    RunOptions options;
    options.MaxMoves = 40;
    const RunReport lost = PlayOnce(small, records, options);
    EXPECT_EQ(lost.Outcome, "loss");
    EXPECT_EQ(lost.PlayOns, 0);
    options.PlayOns = 1;
    const RunReport playedOn = PlayOnce(small, records, options);
    EXPECT_EQ(playedOn.PlayOns, 1);
    EXPECT_GT(playedOn.Moves, lost.Moves) << playedOn.Outcome;
}

TEST(Autoplay, TheSummaryGivesTheWinShareAndTheMedianMoves) {
    std::vector<RunReport> runs(4);
    runs[0].Outcome = "win";
    runs[0].Moves = 3;
    runs[1].Outcome = "loss";
    runs[1].Moves = 9;
    runs[2].Outcome = "win";
    runs[2].Moves = 5;
    runs[3].Outcome = "cap";
    runs[3].Moves = 40;
    const Json summary = Summary(runs);
    EXPECT_DOUBLE_EQ(summary["win_share"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(summary["median_moves"].get<double>(), 7.0);
}

} // namespace
} // namespace Autoplay
