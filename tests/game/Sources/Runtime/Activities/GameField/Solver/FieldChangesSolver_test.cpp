/*
 * Runs the solver on small hand-written boards and checks the steps it chose, the totals, the
 * final board and the turn it updated. Chips are written bottom to top, so the last letter of a
 * string is the chip that can move or be removed. Most tests go through one helper that makes a
 * new solver and turn for each call. Tests about state that outlives a solve keep the solver or
 * the turn themselves. A slower reference solver gives the expected choice for pruning, the old
 * removal rule for contrast, and a score recomputed from the steps.
 */
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/ReferenceSolver.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/SolverBoards.h"

namespace Client::Runtime::Testing {
namespace {

using C = FieldCoordinates;
using E = PepperBombScoreElement;

// Keeps the turn beside the outcome because the solver writes to it: the changed cells can grow
// and the awake tile can be cleared. The two accessors need a result to be present.
struct Solved {
    FieldChangesOutcome outcome;
    FieldChangesTurn turn;
    const FieldChangesResult& result() const { return *outcome.Result; }
    const FieldModel& board() const { return outcome.Result->FinalFieldModel(); }
};

Solved Solve(const FieldModel& board, const FieldChangesSolverSettings& settings, std::vector<C> changed,
             std::optional<C> awake = std::nullopt, TargetArray counters = {}) {
    Solved s;
    // The turn must be filled before the solve, since it is both input and output.
    s.turn.ChangedCells = std::move(changed);
    s.turn.AwakeSleepingTile = awake;
    FieldChangesSolver solver;
    s.outcome = solver.Solve(board, settings, counters, s.turn);
    EXPECT_TRUE(s.outcome.Result.has_value());
    return s;
}

TEST(FieldChangesSolver, ANoMergeDropIsOneStepWithNothingInIt) {
    const auto s = Solve(Board({{0, 0, "ab"}, {0, 1, "c"}}), Settings(), {{0, 0}});
    ASSERT_EQ(s.result().Changes.size(), 1u);
    EXPECT_TRUE(s.result().Changes[0].Flips.empty());
    EXPECT_FALSE(s.outcome.WasMerging);
    EXPECT_EQ(s.outcome.Totals, FieldChangesTotals{});
    EXPECT_EQ(s.turn.ChangedCells, (std::vector<C>{{0, 0}}));
    // With no pair to merge there is nothing to branch on, so a single result is finished.
    EXPECT_EQ(s.outcome.Stats.FinishedResults, 1);
}

// (0, 0) and (0, 1) are neighbours. The branch that moves the neighbour onto the
// dropped cell is searched first; the continuation with the drop moved last.
TEST(FieldChangesSolver, BothDirectionsOfAPairAreSearchedAndTheEarliestOfEqualScoresWins) {
    const auto equal = Solve(Board({{0, 0, "a"}, {0, 1, "a"}}), Settings(), {{0, 0}});
    EXPECT_EQ(equal.outcome.Stats.FinishedResults, 2);
    ASSERT_EQ(equal.result().Changes.size(), 1u);
    EXPECT_EQ(equal.result().Changes[0].Flips, (std::vector<FieldChanges::Flip>{{{0, 1}, {0, 0}, 1}}));
    EXPECT_EQ(ChipsAt(equal.board(), 0, 0), "aa");
    EXPECT_EQ(ChipsAt(equal.board(), 0, 1), "");
    EXPECT_FLOAT_EQ(equal.outcome.Score, 11.0f); // one flip and one freed cell of none
    EXPECT_TRUE(equal.outcome.WasMerging);
    // The dropped cell stays first and the other end of the flip is added behind it.
    EXPECT_EQ(equal.turn.ChangedCells, (std::vector<C>{{0, 0}, {0, 1}}));

    // With "ba" under the drop, moving the drop away reveals a 'b': better only when
    // freeing a cell is worth nothing.
    struct Case {
        float tilesWeight;
        C source;
        std::size_t steps;
        float score;
    };
    // With a weight of 10, pulling the neighbour's 'a' in empties (0, 1) and scores 1 + 10 = 11.
    // With a weight of 0 the emptied cell adds nothing, and moving the drop away wins with 2.
    for (const Case c : {Case{10.0f, {0, 1}, 1, 11.0f}, Case{0.0f, {0, 0}, 2, 2.0f}}) {
        auto settings = Settings();
        settings.Weights.MovementSolverTilesWeight = c.tilesWeight;
        const auto s = Solve(Board({{0, 0, "ba"}, {0, 1, "a"}}), settings, {{0, 0}});
        ASSERT_EQ(s.result().Changes[0].Flips.size(), 1u);
        EXPECT_EQ(s.result().Changes[0].Flips[0].Source, c.source) << c.tilesWeight;
        EXPECT_EQ(s.result().Changes.size(), c.steps) << c.tilesWeight;
        EXPECT_FLOAT_EQ(s.outcome.Score, c.score) << c.tilesWeight;
    }
}

TEST(FieldChangesSolver, ARunOfExactlyTheBlockSizeIsRemovedAndOneLessIsNot) {
    struct Case {
        const char* chips;
        int blockSize;
        int removed;
        const char* left;
    };
    // "baaa" with size 3 has a top run of three, which goes and leaves "b" for 3 * 7 = 21 points.
    // "baa" has a run of two and stays whole. In "abbb" only the three 'b's count, as the 'a'
    // below ends the run, so size 4 is not reached.
    for (const Case c : {Case{"baaa", 3, 3, "b"}, Case{"baa", 3, 0, "baa"}, Case{"aaaa", 4, 4, ""},
                         Case{"abbb", 4, 0, "abbb"}, Case{"ab", 1, 1, "a"}}) {
        auto settings = Settings(c.blockSize);
        settings.ScorePerChip = 7;
        const auto s = Solve(Board({{0, 0, c.chips}}), settings, {{0, 0}});
        const auto& first = s.result().Changes[0].BlockRemoves;
        if (c.removed == 0) {
            EXPECT_TRUE(first.empty()) << c.chips;
        } else {
            EXPECT_EQ(first, (std::vector<FieldChanges::BlockRemove>{{{0, 0}, c.removed}})) << c.chips;
        }
        // A block size of 1 is checked apart because the removals go on: "ab" loses 'b' in the
        // first step and 'a' in the second, so the column for what is left holds only after the
        // first.
        if (c.blockSize > 1) {
            EXPECT_EQ(ChipsAt(s.board(), 0, 0), c.left) << c.chips;
            EXPECT_EQ(s.outcome.Totals.Score, c.removed * 7) << c.chips;
        } else {
            EXPECT_EQ(ChipsAt(s.board(), 0, 0), "") << c.chips; // every chip is a block of 1
            EXPECT_EQ(s.result().Changes[1].BlockRemoves, (std::vector<FieldChanges::BlockRemove>{{{0, 0}, 1}}));
        }
    }
}

TEST(FieldChangesSolver, RemovalsKnockOnePlankOffANeighbourAndSetOffItsBombOnce) {
    // (1, 0) and (-1, 0) are neighbours of (0, 0).
    const FieldModel board = Board({{0, 0, "bbbaaa"}, {1, 0, "", 2, 1}, {-1, 0, "", 0, 0, true}});
    const auto s = Solve(board, Settings(), {{0, 0}});
    ASSERT_EQ(s.result().Changes.size(), 3u);
    const auto& first = s.result().Changes[0];
    EXPECT_EQ(first.BlockRemoves, (std::vector<FieldChanges::BlockRemove>{{{0, 0}, 3}}));
    EXPECT_EQ(first.WoodRemoves, (std::vector<C>{{1, 0}}));
    EXPECT_EQ(first.PepperBombLaunching, (std::vector<C>{{1, 0}}));
    EXPECT_EQ(first.CollectEggs, (std::vector<C>{{-1, 0}}));
    const auto& second = s.result().Changes[1];
    EXPECT_EQ(second.BlockRemoves, (std::vector<FieldChanges::BlockRemove>{{{0, 0}, 3}}));
    EXPECT_EQ(second.WoodRemoves, (std::vector<C>{{1, 0}}));
    // The only bomb went off with the first removal, although a plank was still on the cell then.
    EXPECT_TRUE(second.PepperBombLaunching.empty());
    EXPECT_EQ(second.CollectEggs, (std::vector<C>{{-1, 0}})); // the nest stays and gives eggs again
    EXPECT_EQ(s.board().FieldCells().At({1, 0}).WoodPlanks, 0);
    EXPECT_EQ(s.board().FieldCells().At({1, 0}).PepperBombs, 0);
    EXPECT_TRUE(s.board().FieldCells().At({-1, 0}).CellLockedByChicken);
    // Two removals took one plank each, 2 - 1 - 1 = 0, and the nest gave eggs both times.
    EXPECT_EQ(s.outcome.Totals.Wood, 2);
    EXPECT_EQ(s.outcome.Totals.Eggs, 2);
    EXPECT_EQ(s.turn.ChangedCells, (std::vector<C>{{0, 0}, {1, 0}, {-1, 0}}));
}

TEST(FieldChangesSolver, LockedCellsNeverFlipButLoseRuns) {
    // Each entry sets a single lock on an otherwise plain cell, so a failure names the lock that
    // does not hold.
    const std::pair<const char*, std::function<void(CellSpec&)>> locks[] = {
        {"moves", [](CellSpec& c) { c.Moves = 1; }},       {"score", [](CellSpec& c) { c.Score = 5; }},
        {"video", [](CellSpec& c) { c.Rv = true; }},       {"dragged", [](CellSpec& c) { c.Hard = true; }},
        {"nest", [](CellSpec& c) { c.Chicken = true; }},   {"brown nest", [](CellSpec& c) { c.ChickenBrown = true; }},
        {"planks", [](CellSpec& c) { c.Wood = 1; }},       {"bomb", [](CellSpec& c) { c.Pepper = 1; }},
    };
    for (const auto& [name, lock] : locks) {
        CellSpec locked{0, 1, "a"};
        lock(locked);
        // Both cells are passed as changed, so the lock has to stop the pair whichever cell the
        // search starts from.
        const auto noFlip = Solve(Board({{0, 0, "a"}, locked}), Settings(), {{0, 0}, {0, 1}});
        EXPECT_FALSE(noFlip.outcome.WasMerging) << name;

        // The lock stays on and only the chips change. The 'c' beside it matches nothing, so no
        // flip can take part in the removal.
        locked.Chips = "baaa";
        // Only (0, 0) is passed as changed, yet the run at (0, 1) goes: removals are not limited
        // to the changed cells.
        const auto removed = Solve(Board({{0, 0, "c"}, locked}), Settings(), {{0, 0}});
        EXPECT_EQ(removed.result().Changes[0].BlockRemoves, (std::vector<FieldChanges::BlockRemove>{{{0, 1}, 3}})) << name;
        EXPECT_EQ(ChipsAt(removed.board(), 0, 1), "b") << name;
    }
}

TEST(FieldChangesSolver, CoinsAreCollectedOnlyForLevelsThatCollect) {
    auto collecting = Settings();
    // A target above zero is what makes the level collect coins.
    collecting.Targets[static_cast<int>(E::Coins)] = 1;
    const auto s = Solve(Board({{0, 0, "0aaa"}}), collecting, {{0, 0}});
    ASSERT_GE(s.result().Changes.size(), 2u);
    // The coin is still under the run when the first step begins. Removing "aaa" uncovers it, and
    // it is taken one step later.
    EXPECT_TRUE(s.result().Changes[0].CollectCoins.empty());
    EXPECT_EQ(s.result().Changes[1].CollectCoins, (std::vector<C>{{0, 0}})); // the cycle after the removal
    EXPECT_EQ(s.outcome.Totals.GoldenCoins, 1);

    auto scoreOnly = Settings();
    // The level has a target here, but not for coins, so the uncovered '0' stays on the board.
    scoreOnly.Targets[static_cast<int>(E::ChipsRemoves)] = 10;
    const auto kept = Solve(Board({{0, 0, "0aaa"}}), scoreOnly, {{0, 0}});
    EXPECT_EQ(kept.outcome.Totals.GoldenCoins, 0);
    EXPECT_EQ(ChipsAt(kept.board(), 0, 0), "0");
}

TEST(FieldChangesSolver, SleepingTilesNextToARemovalGoInTheSameStep) {
    const auto under = Solve(Board({{0, 0, "saaa"}}), Settings(), {{0, 0}});
    // Unlike a coin, a tile uncovered by the removal does not wait for the next step.
    EXPECT_EQ(under.result().Changes[0].CollectSleepingTile, (std::vector<C>{{0, 0}}));
    EXPECT_EQ(ChipsAt(under.board(), 0, 0), "");

    // Only the top chip of the neighbour is taken; the 'b' under it stays.
    const auto beside = Solve(Board({{0, 0, "aaa"}, {0, 1, "bs"}}), Settings(), {{0, 0}});
    EXPECT_EQ(beside.result().Changes[0].CollectSleepingTile, (std::vector<C>{{0, 1}}));
    EXPECT_EQ(ChipsAt(beside.board(), 0, 1), "b");
    EXPECT_EQ(beside.outcome.Totals.SleepingTile, 1);
}

// Moving the drop's 'a' away uncovers its sleeping tile.
TEST(FieldChangesSolver, ASleepingTileUncoveredByAFlipIsCollectedOnlyAtTheAwakeCellOfACollectingLevel) {
    struct Case {
        const char* name;
        std::optional<C> awake;
        int sleepingTarget;
        bool collected;
    };
    // In the first case the drop's 'a' moves to (0, 1), the tile under it is collected and (0, 0)
    // ends empty. In the others that tile would not be collected, and the neighbour's 'a' moves in
    // instead, giving "saa".
    for (const Case c : {Case{"awake, collecting", C{0, 0}, 5, true}, Case{"awake, not collecting", C{0, 0}, 0, false},
                         Case{"another cell awake", C{0, 1}, 5, false}, Case{"none awake", std::nullopt, 5, false}}) {
        auto settings = Settings();
        settings.Targets[static_cast<int>(E::SleepingTile)] = c.sleepingTarget;
        const auto s = Solve(Board({{0, 0, "sa"}, {0, 1, "a"}}), settings, {{0, 0}}, c.awake);
        EXPECT_EQ(s.outcome.Totals.SleepingTile, c.collected ? 1 : 0) << c.name;
        // Collecting uses up the awake cell, so the turn comes back without one. Otherwise it must
        // come back as it was passed in.
        EXPECT_EQ(s.turn.AwakeSleepingTile, c.collected ? std::nullopt : c.awake) << c.name;
        EXPECT_EQ(ChipsAt(s.board(), 0, 0), c.collected ? "" : "saa") << c.name;
    }
}

TEST(FieldChangesSolver, FirstMergeRuleFiresOnceAndOnlyWhenAChangedCellCanMerge) {
    // Two pairs, an isolated cell, and a 'c' next to it behind a lock.
    const FieldModel board = Board({{0, 0, "a"}, {0, 1, "a"}, {3, 0, "b"}, {3, 1, "b"}, {6, 6, "c"}, {6, 7, "c", 0, 0, false, false, 2}});
    FieldChangesSolver solver;
    // Starts at (6, 6), whose equal neighbour is locked. No merge is possible there, so the rule
    // must stay armed and must not add cells, even though pairs elsewhere on the board could
    // merge.
    FieldChangesTurn turn{{{6, 6}}, std::nullopt, true};
    auto out = solver.Solve(board, Settings(), {}, turn);
    EXPECT_TRUE(turn.FirstMerge);
    EXPECT_EQ(turn.ChangedCells, (std::vector<C>{{6, 6}}));
    EXPECT_FALSE(out.WasMerging);

    // The same turn goes on with its flag still set, now from a cell that can merge.
    turn.ChangedCells = {{0, 0}};
    out = solver.Solve(board, Settings(), {}, turn);
    EXPECT_FALSE(turn.FirstMerge);
    // One changed cell plus the six cells of the board. (0, 0) is in the list twice because the
    // board's cells are added without dropping duplicates.
    EXPECT_EQ(out.ChangedCellsAtSearchStart, 7u);
    // Compares only the first seven entries, as the search may add more behind them.
    EXPECT_EQ(std::vector<C>(turn.ChangedCells.begin(), turn.ChangedCells.begin() + 7),
              (std::vector<C>{{0, 0}, {0, 0}, {0, 1}, {3, 0}, {3, 1}, {6, 6}, {6, 7}}));
    int flips = 0;
    for (const auto& step : out.Result->Changes) flips += static_cast<int>(step.Flips.size());
    EXPECT_EQ(flips, 2); // both pairs merged

    // The board passed in is not changed by a solve, so both pairs are there again. With the flag
    // now cleared, the pair at (3, 0) is out of reach from (0, 0).
    turn.ChangedCells = {{0, 0}};
    out = solver.Solve(board, Settings(), {}, turn);
    flips = 0;
    for (const auto& step : out.Result->Changes) flips += static_cast<int>(step.Flips.size());
    EXPECT_EQ(flips, 1); // later solves look at the changed cells only
}

TEST(FieldChangesSolver, PruningCutsDeepBranchesOnlyFromTheThresholdDepth) {
    struct Case {
        int depth, step;
        float score, best;
        bool pruned;
    };
    // Below the threshold depth nothing is cut, not even 1 against 90 at depth 2. From there the
    // bar rises with depth: against a best of 90, a score of 60 survives at depth 3, while depth 6
    // cuts 74 and keeps 76. With a best of 0 only a negative score is cut, and a negative best
    // cuts nothing in the row shown.
    for (const Case c : {Case{2, 3, 1.0f, 90.0f, false},  Case{3, 3, 60.0f, 90.0f, false}, Case{3, 3, 59.0f, 90.0f, true},
                         Case{5, 3, 59.0f, 90.0f, true},  Case{6, 3, 76.0f, 90.0f, false}, Case{6, 3, 74.0f, 90.0f, true},
                         Case{3, 3, -1.0f, 0.0f, true},   Case{3, 3, 0.0f, 0.0f, false},   Case{9, 3, -9.0f, -1.0f, false},
                         Case{1, 1, 0.5f, 1.0f, true},    Case{3, 3, 95.0f, 90.0f, false}}) {
        EXPECT_EQ(FieldChangesSolver::IsPruned(c.depth, c.step, c.score, c.best), c.pruned)
            << "depth " << c.depth << " score " << c.score << " best " << c.best;
    }

    // A cluster of six equal tops: the deep branches are cut only with a reachable threshold,
    // and either way the choice is the plain search's.
    const FieldModel cluster = Board({{0, 0, "ba"}, {0, 1, "ca"}, {1, 0, "a"}, {1, 1, "da"}, {2, 0, "a"}, {2, 1, "ea"}});
    // A step of 3 is reached by a cluster of six cells, a step of 1000 is not. The block size of
    // 20 is more than the ten chips on the board, so no removal interferes.
    for (const int step : {3, 1000}) {
        auto settings = Settings(20);
        settings.MergeDepthThresholdStep = step;
        FieldChangesTurn a{{{0, 0}}, std::nullopt, false};
        // Each solver changes its turn, so each needs its own copy of the same start.
        FieldChangesTurn b = a;
        FieldChangesSolver solver;
        ReferenceSolver reference;
        const auto fast = solver.Solve(cluster, settings, {}, a);
        const auto slow = reference.Execute(cluster, settings, {}, b);
        EXPECT_EQ(*fast.Result, *slow.Result) << step;
        if (step == 3) {
            // The two solvers need not cut the same number of branches, only agree on the result.
            EXPECT_GT(fast.Stats.AbandonedBranches, 0);
            EXPECT_GT(slow.Stats.AbandonedBranches, 0);
        } else {
            EXPECT_EQ(fast.Stats.AbandonedBranches, 0);
            EXPECT_EQ(slow.Stats.AbandonedBranches, 0);
        }
    }
}

// A removal collects the top sleeping tile of a neighbour that the pass visits later.
// The old rule kept that neighbour's pass entry as it was, so a sleeping-tile run that
// had reached the block size was still removed at full length: chips that were no
// longer part of it went too, or the stack was too short and the turn failed.
TEST(FieldChangesSolver, ANeighbourStackChangedByARemovalIsMeasuredAsItStands) {
    struct Case {
        const char* neighbour;
        const char* left;
        bool oldRuleThrows;
    };
    // With a block size of 2, "aa" goes at (0, 1) and takes the top 's' of (0, 0) with it. One 's'
    // is left there, shorter than a block, so it must stay. The old rule still removes two chips:
    // from "bs" that takes the 'b' as well, from "s" there are not enough.
    for (const Case c : {Case{"bss", "bs", false}, Case{"ss", "s", true}}) {
        // (0, 0) comes first in the board's order, so the pass reaches it after (0, 1).
        const FieldModel board = Board({{0, 0, c.neighbour}, {0, 1, "aa"}});
        const auto s = Solve(board, Settings(2), {{0, 1}});
        const auto& first = s.result().Changes[0];
        EXPECT_EQ(first.BlockRemoves, (std::vector<FieldChanges::BlockRemove>{{{0, 1}, 2}})) << c.neighbour;
        EXPECT_EQ(first.CollectSleepingTile, (std::vector<C>{{0, 0}})) << c.neighbour;
        EXPECT_EQ(ChipsAt(s.board(), 0, 0), c.left) << c.neighbour;

        // The flag turns on the old rule in the reference solver.
        ReferenceSolver oldRule(true);
        FieldChangesTurn turn{{{0, 1}}, std::nullopt, false};
        if (c.oldRuleThrows) {
            EXPECT_THROW(oldRule.Execute(board, Settings(2), {}, turn), Engine::InvalidOperationError);
        } else {
            const auto old = oldRule.Execute(board, Settings(2), {}, turn);
            // Counts the one removal made with an outdated length.
            EXPECT_EQ(oldRule.Misbehaviours(), 1);
            EXPECT_EQ(ChipsAt(old.Result->FinalFieldModel(), 0, 0), ""); // the 'b' went with the tile
        }
    }

    // A block uncovered at the neighbour waits for the next cycle, as before.
    const auto later = Solve(Board({{0, 0, "cas"}, {0, 1, "bb"}}), Settings(2), {{0, 1}});
    ASSERT_GE(later.result().Changes.size(), 2u);
    EXPECT_EQ(later.result().Changes[0].BlockRemoves, (std::vector<FieldChanges::BlockRemove>{{{0, 1}, 2}}));
    // Here "caa" is left, a full run of two. It goes in the second step, not in the pass that
    // uncovered it, and leaves "c".
    const auto wider = Solve(Board({{0, 0, "caas"}, {0, 1, "bb"}}), Settings(2), {{0, 1}});
    EXPECT_EQ(wider.result().Changes[1].BlockRemoves, (std::vector<FieldChanges::BlockRemove>{{{0, 0}, 2}}));
    EXPECT_EQ(ChipsAt(wider.board(), 0, 0), "c");
}

TEST(FieldChangesSolver, SettingsFromTheLevelAndConfigurationAreChecked) {
    // Must exist before the solve so that it catches the messages logged there.
    Engine::ScopedLogCapture log;
    auto settings = Settings(0);
    settings.MergeDepthThresholdStep = 0;
    // Neither bad value stops the solve: both are logged and a result is still chosen.
    const auto s = Solve(Board({{0, 0, "ab"}, {0, 1, "b"}}), settings, {{0, 0}});
    EXPECT_TRUE(log->Contains("block size 0"));
    EXPECT_TRUE(log->Contains("MergeDepthThresholdStep 0"));
    EXPECT_EQ(ChipsAt(s.board(), 0, 0), ""); // searched with a block size of 1
}

TEST(FieldChangesSolver, ChangedCellsOffTheBoardAreSkipped) {
    // (9, 9) is not on the board. The pair at (0, 0) must still merge, and that cell stays first
    // in the list.
    const auto s = Solve(Board({{0, 0, "a"}, {0, 1, "a"}}), Settings(), {{0, 0}, {9, 9}});
    EXPECT_TRUE(s.outcome.WasMerging);
    EXPECT_EQ(s.turn.ChangedCells.front(), C(0, 0));
}

// A 3 x 4 board of one colour with a block size nothing reaches: thousands of orders.
// Past the budget no new branch starts; the continuations already running finish and
// the best result found so far is chosen. A budget the search does not reach changes
// nothing.
TEST(FieldChangesSolver, TheCallBudgetStopsBranchingAndKeepsTheBestSoFar) {
    FieldModel board;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 4; ++y) board.Add({x, y}, CellModel(0, 0, false, false, false, 0, 0, 0, ChipText::FromUtf8("a"), false));
    // The block size of 100 is far above the twelve chips on the board, so chips only move and the
    // number of orders stays large.
    const auto settings = [](std::int64_t budget) {
        auto s = Settings(100);
        s.MergeDepthThresholdStep = 1000; // no pruning: the budget alone ends the search
        s.CallBudget = budget;
        return s;
    };
    FieldChangesSolver solver;
    // Makes a new turn for each run but shares the solver, so the call count has to start again
    // with each solve.
    auto solve = [&](std::int64_t budget) {
        FieldChangesTurn turn{{{1, 1}}, std::nullopt, false};
        auto out = solver.Solve(board, settings(budget), {}, turn);
        return std::make_pair(std::move(out), turn);
    };
    // A budget of about 10^12 calls stands for no limit. This run measures how many calls the
    // whole search takes, and the cases below are built from that number.
    const auto [full, fullTurn] = solve(std::int64_t{1} << 40);
    ASSERT_FALSE(full.Stats.BudgetReached);
    const std::int64_t needed = full.Stats.Calls;
    // Keeps the small budgets meaningful: with more than 100 calls needed, both 50 and half of the
    // need really cut the search.
    ASSERT_GT(needed, 100);

    struct Case {
        std::int64_t budget;
        bool reached;
    };
    // The limit is exact: a budget equal to the need is not counted as reached, one call less is.
    for (const Case c : {Case{needed, false}, Case{needed * 10, false}, Case{needed - 1, true}, Case{needed / 2, true},
                         Case{50, true}, Case{1, true}}) {
        const auto [out, turn] = solve(c.budget);
        EXPECT_EQ(out.Stats.BudgetReached, c.reached) << c.budget;
        ASSERT_TRUE(out.Result) << c.budget;
        if (!c.reached) {
            EXPECT_EQ(*out.Result, *full.Result) << c.budget;
            EXPECT_EQ(out.Score, full.Score) << c.budget;
            EXPECT_EQ(turn.ChangedCells, fullTurn.ChangedCells) << c.budget;
            EXPECT_EQ(out.Stats.DroppedBranches, 0) << c.budget;
            continue;
        }
        // The count stops at the budget itself, since the continuations that finish afterwards are
        // not counted as calls. Even a budget of 1 gives a merged result.
        EXPECT_EQ(out.Stats.Calls, c.budget) << c.budget;
        EXPECT_GT(out.Stats.DroppedBranches, 0) << c.budget;
        // A cut search sees only part of the results, so it can at best equal the full one.
        EXPECT_LE(out.Score, full.Score) << c.budget;
        EXPECT_TRUE(out.WasMerging) << c.budget;
        // The chosen result is a whole one: its score is the score of its own steps.
        EXPECT_EQ(out.Score, ReferenceResultScore(*out.Result, 0, board, settings(c.budget), {})) << c.budget;
    }
}

} // namespace
} // namespace Client::Runtime::Testing
