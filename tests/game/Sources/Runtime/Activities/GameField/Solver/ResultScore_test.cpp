/*
 * Checks the result score against a table of small worked cases, and the choice of the target that
 * pepper bombs go to. Each row feeds GetResultScore ready-made totals, so no board or search is
 * involved. Targets, counters and progress are arrays indexed by PepperBombScoreElement, and the
 * helpers build them with every other kind left at zero.
 */
#include "game/Sources/Runtime/Activities/GameField/Solver/ResultScore.h"

#include <gtest/gtest.h>

namespace Client::Runtime {
namespace {

using E = PepperBombScoreElement;

struct Case {
    const char* name;
    ResultTotals totals;
    int emptyBefore;
    TargetArray targets;
    TargetArray counters;
    ResultScoreWeights weights;
    float score;
};

TargetArray Only(E kind, int value) {
    // The braces zero the array, and a target of zero is never open, so just the named kind can
    // score.
    TargetArray a{};
    a[static_cast<int>(kind)] = value;
    return a;
}

TargetArray Two(E a, int va, E b, int vb) {
    TargetArray t = Only(a, va);
    t[static_cast<int>(b)] = vb;
    return t;
}

ResultTotals Totals(int flips, int revealed, int free, int pepper = 0, TargetArray progress = {}) {
    ResultTotals t;
    t.Flips = flips;
    t.RevealedCells = revealed;
    t.FreeCells = free;
    t.PepperBombs = pepper;
    t.Progress = progress;
    return t;
}

// In order, the weights apply to target progress, flips, the relative change in free cells, and
// revealed tops. The first row thus gives 2 * 1 + 10 * (3 - 1) / 1 + 1 * 1 = 23.
constexpr ResultScoreWeights Light{1.0f, 1.0f, 10.0f, 1.0f}; // target weight 1 keeps the numbers small

TEST(GetResultScore, Table) {
    // Two rows traced: for the shared hundred, chips earn 50 / 10 * 2 = 10 and wood 50 / 4 * 1 =
    // 12.5, together 22.5. In the row with three bombs, wood lacks one more unit and takes one
    // bomb, chips take two, giving 12.5 * 2 + 5 * 2 = 35.
    const Case cases[] = {
        {"no open target: flips, reveals and freed cells only", Totals(2, 1, 3, 0, Only(E::ChipsRemoves, 5)), 1, {}, {},
         Light, 23.0f},
        {"met targets are not open", Totals(2, 1, 3, 0, Only(E::ChipsRemoves, 5)), 1, Only(E::ChipsRemoves, 10),
         Only(E::ChipsRemoves, 10), Light, 23.0f},
        {"fewer free cells than before", Totals(1, 0, 1), 4, {}, {}, Light, -6.5f},
        {"no free cell before counts as one", Totals(0, 0, 2), 0, {}, {}, Light, 20.0f},
        {"revealed tops", Totals(0, 3, 0), 0, {}, {}, {1.0f, 1.0f, 10.0f, 2.5f}, 7.5f},
        {"score progress", Totals(0, 0, 0, 0, Only(E::ChipsRemoves, 6)), 0, Only(E::ChipsRemoves, 10), {}, Light, 60.0f},
        {"the target weight enters twice", Totals(0, 0, 0, 0, Only(E::ChipsRemoves, 6)), 0, Only(E::ChipsRemoves, 10), {},
         {2.0f, 1.0f, 10.0f, 1.0f}, 240.0f},
        {"progress is capped at what is left", Totals(0, 0, 0, 0, Only(E::ChipsRemoves, 15)), 0, Only(E::ChipsRemoves, 10),
         Only(E::ChipsRemoves, 4), Light, 60.0f},
        {"two open targets share the hundred", Totals(0, 0, 0, 0, Two(E::ChipsRemoves, 2, E::Wood, 1)), 0,
         Two(E::ChipsRemoves, 10, E::Wood, 4), Only(E::Wood, 2), Light, 22.5f},
        {"bombs go to the heaviest open target, the rest to the next", Totals(0, 0, 0, 3, Only(E::Wood, 1)), 0,
         Two(E::ChipsRemoves, 10, E::Wood, 4), Only(E::Wood, 2), Light, 35.0f},
        {"bombs that fit one target", Totals(0, 0, 0, 2), 0, Only(E::Wood, 4), {}, Light, 50.0f},
        {"bombs beyond every target are lost", Totals(0, 0, 0, 5), 0, Only(E::Wood, 4), Only(E::Wood, 3), Light, 25.0f},
        {"bombs without an open target add nothing", Totals(0, 0, 0, 5), 0, {}, {}, Light, 0.0f},
        {"gems as well as coins", Totals(0, 0, 0, 0, Two(E::Coins, 1, E::Gems, 1)), 0, Two(E::Coins, 2, E::Gems, 5), {},
         {1000.0f, 1.0f, 10.0f, 1.0f}, 25000000.0f + 10000000.0f},
    };
    // A failed expectation does not end the loop, so every row is checked and the name tells which
    // one failed.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GetResultScore(c.totals, c.emptyBefore, c.targets, c.counters, c.weights), c.score) << c.name;
}

// Coins and wood tie at 3 and the lower index wins. With all weights at zero the first element is
// returned, and the last call shows that the final index is searched too.
TEST(FindMaxPepperBombScoreTarget, TheFirstOfTheLargestWins) {
    const auto tie = FindMaxPepperBombScoreTarget({0.0f, 3.0f, 3.0f, 1.0f, 0, 0, 0, 0, 0});
    EXPECT_EQ(tie.Element, E::Coins);
    EXPECT_FLOAT_EQ(tie.Weight, 3.0f);
    EXPECT_EQ(FindMaxPepperBombScoreTarget({}).Element, E::ChipsRemoves);
    EXPECT_EQ(FindMaxPepperBombScoreTarget({0, 0, 0, 0, 0, 0, 0, 0, 0.5f}).Element, E::SleepingTile);
}

} // namespace
} // namespace Client::Runtime
