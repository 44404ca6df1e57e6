/*
 * Pins down which cells a play-on and a revive choose, using scripted random draws so that each
 * pick is predictable. Pickers puts both commands over one rig, and the table cases list a board,
 * the draws and the cells expected in order of picking. A draw is an index into the candidates
 * still free, so the order in which a board lists its cells matters. The last tests call the
 * static scoring and choosing functions directly, without a board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetPlayOnCellCoordinatesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetReviveCellCoordinatesCommand.h"
#include "tests/game/Sources/Runtime/Activities/GameField/InvisibleHand/HandFixture.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime {
namespace {

using namespace HandTest;
using C = FieldCoordinates;

// Both pickers over one board model, with the hand tuning of the hand fixture.
struct Pickers {
    // Declared before the two commands because their initialisers read from it, and members are
    // built in order of declaration.
    Rig rig;
    GetPlayOnCellCoordinatesCommand playOn{rig.Field};
    GetReviveCellCoordinatesCommand revive{rig.Field, std::make_shared<CalculateBankFitnessCommand>(rig.Context),
                                           rig.Services.Fitness};

    explicit Pickers(const std::vector<CellSpec>& cells, Json tuning = TuningJson()) : rig(Level(), std::move(tuning)) {
        // The board goes in after both pickers have been constructed, so they have to look it up
        // when executed; a copy taken at construction would miss it.
        rig.BoardModel = Board(cells);
    }
    std::vector<C> Revive(const std::vector<std::string>& hand) {
        GetReviveCellCoordinatesCommand::Input input;
        for (const std::string& slot : hand) input.BankColors.push_back(Chips(slot));
        return revive.Execute(input);
    }
};

// Guards an assumption of the revive cases: a stack at {0, 1} gives {0, 0} its score only while
// the two cells are neighbours.
TEST(SecondChancePickers, TheFixtureBoardsUseAdjacentCells) {
    const auto& adjacent = GameFieldHelpers::GetAdjacentCellsCoordinates({0, 0});
    EXPECT_NE(std::find(adjacent.begin(), adjacent.end(), C{0, 1}), adjacent.end());
}

TEST(SecondChancePickers, PlayOnTakesPlainStacksFirstThenGemStacks) {
    struct Case {
        const char* name;
        std::vector<CellSpec> cells;
        std::vector<double> draws; // the index drawn among the cells of the kind still free
        std::vector<C> expected;
    };
    // In the first case draw 2 takes {4, 0} from three plain stacks, draw 0 takes {0, 0} from the
    // two left, and the next 0 takes {2, 0}. Only then does the gem stack {6, 0} come up, with a
    // draw of its own.
    const std::vector<Case> cases = {
        {"three plain and a gem stack",
         {{0, 0, "a"}, {2, 0, "b"}, {4, 0, "c"}, {6, 0, "ax"}, {8, 0, ""}},
         {2, 0, 0, 0},
         {{4, 0}, {0, 0}, {2, 0}, {6, 0}}},
        {"three plain and no gem stack", {{0, 0, "a"}, {2, 0, "b"}, {4, 0, "c"}, {8, 0, ""}}, {0, 1, 0},
         {{0, 0}, {4, 0}, {2, 0}}},
        {"coins, sleeping tiles and locked stacks give nothing",
         {{0, 0, "a0"}, {2, 0, "s"}, {4, 0, "sx"}, {6, 0, "aa", true}, {8, 0, "x", true}},
         {},
         {}},
        {"a gem stack with a coin may be picked, one with a sleeping tile never",
         {{0, 0, "sx"}, {2, 0, "0x"}, {4, 0, "vw"}},
         {1, 0},
         {{4, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::ScopedScriptedRandom random;
        // The draws have to be queued before Execute, which consumes them.
        for (double draw : c.draws) random.Source().Add(draw);
        Pickers pickers(c.cells);
        // Four cells are asked for; the result is shorter when the board has fewer candidates, and
        // empty when it has none.
        EXPECT_EQ(pickers.playOn.Execute({4}), c.expected);
        // A leftover draw would mean that fewer random picks were made than the case describes,
        // even if the cells happened to match.
        EXPECT_EQ(random.Source().Remaining(), 0u);
    }
}

TEST(SecondChancePickers, APlainStackLockedForAnAdIsNotPicked) {
    TestSupport::ScopedScriptedRandom random({0});
    Pickers pickers({});
    // The board is assembled by hand here so that CellLockedByRv itself can be set.
    FieldModel board;
    CellModel rvLocked;
    rvLocked.Chips = Chips("a");
    // If this lock were ignored, the single draw of 0 would take {0, 0} first and the expectation
    // would fail.
    rvLocked.CellLockedByRv = true;
    board.Add({0, 0}, rvLocked);
    CellModel plain;
    plain.Chips = Chips("b");
    board.Add({2, 0}, plain);
    pickers.rig.BoardModel = std::make_shared<FieldModel>(board);
    EXPECT_EQ(pickers.playOn.Execute({4}), (std::vector<C>{{2, 0}}));
}

TEST(SecondChancePickers, ReviveTakesTheBestSuitedCellThenARandomOne) {
    // The hand fixture's depth weights are [1, 0.5, 0.25]: a cell next to a stack topped by
    // a run of one colour scores that run's length for a hand slot topped by the same colour.
    struct Case {
        const char* name;
        std::vector<CellSpec> cells;
        std::vector<std::string> hand;
        std::vector<double> draws;
        std::vector<C> expected;
    };
    // In the first case {0, 0} wins because its neighbour {0, 1} shows the "a" that tops the hand.
    // The plain stacks left are {0, 1} and {5, 5}, and draw 1 takes the second. A calculated cell
    // uses no draw, so the number of draws tells how many picks were random. The second case shows
    // that the calculated cell may be an empty one.
    const std::vector<Case> cases = {
        {"two or more plain stacks: the calculated cell and a random plain stack",
         {{0, 0, "bb"}, {0, 1, "a"}, {5, 5, "c"}, {9, 9, "ax"}},
         {"aa"},
         {1},
         {{0, 0}, {5, 5}}},
        {"one plain stack: the calculated cell and a random gem stack",
         {{0, 0, ""}, {0, 1, "bb"}, {9, 9, "bx"}, {7, 7, "cx"}},
         {"", "b"},
         {1},
         {{0, 0}, {7, 7}}},
        {"no plain stack: two random gem stacks",
         {{0, 0, "ax"}, {2, 0, "bx"}, {4, 0, ""}},
         {"a"},
         {1, 0},
         {{2, 0}, {0, 0}}},
        {"a collectible cell is never calculated, even when it scores best",
         {{0, 0, "a0"}, {0, 1, "aa"}, {5, 5, "b"}, {7, 7, "c"}},
         {"a"},
         {0},
         {{0, 1}, {5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::ScopedScriptedRandom random;
        for (double draw : c.draws) random.Source().Add(draw);
        Pickers pickers(c.cells);
        // The order counts as well: the calculated cell comes first, the random one after it.
        EXPECT_EQ(pickers.Revive(c.hand), c.expected);
        EXPECT_EQ(random.Source().Remaining(), 0u);
    }
}

TEST(SecondChancePickers, ReviveWithOnlyNegativeScoresMakesBothPicksAtRandom) {
    // The hand's deeper run of "a" weighs -1 and each cell's fitness for "a" is 1: every
    // pair scores -1, not above it, so no cell is calculated.
    Json tuning = TuningJson();
    tuning["WeightsByColor"]["a"] = {1, -1, 0.25};
    // Both picks need a draw: 1 takes {0, 1} from the two plain stacks, then 0 takes {0, 0}, the
    // only one left.
    TestSupport::ScopedScriptedRandom random({1, 0});
    Pickers pickers({{0, 0, "a"}, {0, 1, "a"}}, tuning);
    EXPECT_EQ(pickers.Revive({"ab"}), (std::vector<C>{{0, 1}, {0, 0}}));
}

// Feeds the choice with ready-made scores, so neither a hand nor a random source plays a part.
TEST(SecondChancePickers, CalculatedCellPrefersStrictlyHigherScoresAndSkipsChosenAndCollectibleCells) {
    using Scores = std::vector<BankCellScore>;
    // Each entry is slot, cell, score. All three scores are equal, so only the order and the two
    // exclusion lists decide which cell wins.
    const Scores tie = {{0, {1, 1}, 3}, {0, {2, 2}, 3}, {1, {0, 0}, 3}};
    struct Case {
        const char* name;
        Scores scores;
        std::vector<C> chosen, collectible;
        std::optional<C> expected;
    };
    const std::vector<Case> cases = {
        {"a tie goes to the pair met first", tie, {}, {}, C{1, 1}},
        {"a chosen cell is skipped", tie, {{1, 1}}, {}, C{2, 2}},
        {"a collectible cell is skipped", tie, {{1, 1}}, {{2, 2}}, C{0, 0}},
        {"a later pair replaces only with a higher score", {{0, {1, 1}, 1}, {1, {2, 2}, 2}}, {}, {}, C{2, 2}},
        {"scores of -1 and below give nothing", {{0, {1, 1}, -1}, {0, {2, 2}, -5}}, {}, {}, std::nullopt},
        {"nothing to score gives nothing", {}, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetReviveCellCoordinatesCommand::GetCalculatedCell(c.scores, c.chosen, c.collectible), c.expected);
    }
}

// Fixes the order of the pairs as well as their values, because GetCalculatedCell settles a tie in
// favour of the pair it meets first.
TEST(SecondChancePickers, ScoresRunSlotByCellOverSharedColours) {
    OrderedMap<int, ColorWeights> hand;
    hand.Append(0, ColorWeights{{u'a', 2.0f}, {u'b', 0.5f}});
    hand.Append(1, ColorWeights{}); // an empty slot scores nothing
    hand.Append(2, ColorWeights{{u'c', 1.0f}});
    OrderedMap<C, ColorWeights> cells;
    cells.Append({0, 0}, ColorWeights{{u'a', 1.0f}, {u'b', 4.0f}});
    cells.Append({1, 0}, ColorWeights{});
    const std::vector<BankCellScore> scores = GetReviveCellCoordinatesCommand::Score(hand, cells);
    // Slots 0 and 2 times two cells give four pairs: the empty slot adds no entry, while the
    // colourless cell still gets one with score 0. The check is an ASSERT because the loop below
    // indexes two lists of four.
    ASSERT_EQ(scores.size(), 4u);
    const std::vector<std::pair<int, C>> order = {{0, {0, 0}}, {0, {1, 0}}, {2, {0, 0}}, {2, {1, 0}}};
    // Slot 0 on cell {0, 0} gives 2 * 1 for a plus 0.5 * 4 for b, which is 4. The other pairs
    // share no colour.
    const std::vector<float> values = {4.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        EXPECT_EQ(scores[i].Slot, order[i].first);
        EXPECT_EQ(scores[i].Cell, order[i].second);
        EXPECT_FLOAT_EQ(scores[i].Score, values[i]);
    }
}

} // namespace
} // namespace Client::Runtime
