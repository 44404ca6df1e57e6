/*
 * Checks the fitness numbers computed for colours, on the board's empty cells and on the stacks of
 * the bank. The field tests set up a small board around the empty cell (0, 0) and read the result
 * from rig.Input(), which computes it afresh from the rig's current board and counters. The bank
 * test calls its command directly with a list of stacks. In both, chips are read from the top
 * down, so weights belong to runs counted from the top, although the strings are written bottom
 * first.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/CalculateFieldFitnessCommand.h"

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "tests/game/Sources/Runtime/Activities/GameField/InvisibleHand/HandFixture.h"

namespace Client::Runtime {
namespace {

using namespace HandTest;

// Gives -1 for a symbol without an entry, which keeps "not scored" apart from a score of 0.
float At(const ColorWeights& w, char c) {
    const float* f = w.Find(static_cast<Chip>(c));
    return f ? *f : -1.0f;
}

TEST(CalculateFieldFitnessCommand, RunsAddTheirDepthWeightTimesLength) {
    struct Case {
        std::string name;
        std::string neighbour; // bottom first, on the cell above (0, -1)
        bool locked;
        float expectedA; // -1: no entry
    };
    // a: [1, 0.5, 0.25]. Top run aa (depth 1), coin (depth 2, adds nothing), aaa (depth 3).
    const std::vector<Case> cases = {
        {"2 w1 + 3 w3", "aaa0aa", false, 2 * 1.0f + 3 * 0.25f},
        {"a differing bottom chip is a run of one", "ab", false, 0.5f},
        {"runs beyond the depth limit add nothing", "abababa", false, 1.0f + 0.25f},
        {"a gem on top adds nothing", "aax", false, -1},
        {"a sleeping tile on top adds nothing", "aas", false, -1},
        {"a locked neighbour adds nothing", "aa", true, -1},
    };
    // In abababa the a runs lie at depths 1, 3, 5 and 7. Only the first two are within a's three
    // weights, hence 1 + 0.25. In aaa0aa the coin takes up depth 2, which pushes aaa to depth 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.BoardModel = Board({{0, 0, ""}, {0, -1, c.neighbour, c.locked}});
        const FieldFitnessData data = rig.Input().FieldFitnessData;
        ASSERT_EQ(data.CellsFitnessByColor.size(), 1u); // the filled neighbour is not scored
        EXPECT_FLOAT_EQ(At(data.CellsFitnessByColor[0].second, 'a'), c.expectedA);
    }
}

TEST(CalculateFieldFitnessCommand, AvailableColoursFollowTheCutWeightList) {
    // Four level colours, a list of five weights: the fourth colour has weight 0, the
    // fifth weight has no colour, c's negative weight keeps it available without fitness.
    Json tuning = TuningJson();
    tuning["ColorsWeightsByBRC"] = Json::parse(R"({"0": [1, 2, -1, 0, 9], "4": [1]})");
    Rig rig(Level(R"(, "Colors": ["a", "b", "c", "d"])"), tuning);
    rig.BoardModel = Board({{0, 0, ""}, {0, -1, "c"}, {0, 1, "b"}});
    const FieldFitnessData data = rig.Input().FieldFitnessData;
    // The count of three is what shows that c is listed, since At also returns -1 for a symbol
    // with no entry.
    ASSERT_EQ(data.AvailableColorsWeights.size(), 3u);
    EXPECT_FLOAT_EQ(At(data.AvailableColorsWeights, 'c'), -1.0f);
    EXPECT_FALSE(data.AvailableColorsWeights.Contains(u'd'));
    EXPECT_FALSE(data.ColorsFitness.Contains(u'c'));
    EXPECT_FLOAT_EQ(At(data.ColorsFitness, 'b'), 1.0f);
    EXPECT_FLOAT_EQ(At(data.ColorsFitness, 'a'), 0.0f);

    // The list under key 4 has a single weight, so only the first level colour, a, remains
    // available.
    rig.Brc->SetValue(5); // the closest key is 4 now, listing one weight
    const FieldFitnessData later = rig.Input().FieldFitnessData;
    ASSERT_EQ(later.AvailableColorsWeights.size(), 1u);
}

TEST(CalculateFieldFitnessCommand, ACollectibleTargetMetLeavesTheColours) {
    struct Case {
        std::string name;
        int collected, inPlayback;
        std::string boardChips;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"collected + playback + board reach 5", 3, 1, "ax", true},
        {"one short", 3, 1, "a", false},
        {"board alone", 0, 0, "xxxxx", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(Level(R"(, "Colors": ["a", "b", "x"], "TargetGems": 5)"));
        rig.Gems->SetValue(c.collected);
        rig.GemsAddition->SetValue(c.inPlayback);
        // The x chips lie on (3, 3), away from the empty cell, so they count towards the target
        // without being its neighbours. The first row reaches it with 3 + 1 + 1 = 5, the second
        // stops at 3 + 1 + 0 = 4.
        rig.BoardModel = Board({{0, 0, ""}, {3, 3, c.boardChips}});
        const FieldFitnessData data = rig.Input().FieldFitnessData;
        EXPECT_EQ(!data.AvailableColorsWeights.Contains(u'x'), c.removed);
        EXPECT_EQ(!data.ColorsFitness.Contains(u'x'), c.removed);
    }
}

TEST(CalculateFieldFitnessCommand, ASymbolWithoutWeightsAddsNothingAndWarnsOnce) {
    Engine::ScopedLogCapture log;
    Json tuning = TuningJson();
    tuning["WeightsByColor"].erase("c");
    Rig rig(Level(), tuning);
    // In the stack ac, the a lies at depth 2 under the c, yet the result stays empty: a top symbol
    // without weights also keeps the runs below it from counting.
    rig.BoardModel = Board({{0, 0, ""}, {0, -1, "c"}, {0, 1, "ac"}, {1, 0, "c"}});
    const FieldFitnessData data = rig.Input().FieldFitnessData;
    EXPECT_TRUE(data.CellsFitnessByColor[0].second.empty());
    EXPECT_TRUE(log->Contains("Failed to find weight of c"));
    // A second calculation on the same rig must not repeat the warning, so the count below covers
    // three neighbours and two passes.
    rig.Input();
    int warnings = 0;
    for (const auto& e : log->Entries()) warnings += e.message.find("Failed to find weight") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(CalculateBankFitnessCommand, GemsSeparateRunsAndTakeNoIndex) {
    Json tuning = TuningJson();
    // The third weight is 0.3 so that the replacement shows: with 0.25, a run of two at index 2
    // would give 0.5, the same as the single a at index 1.
    tuning["WeightsByColor"]["a"] = {1.0, 0.5, 0.3};
    Rig rig(Level(), tuning);
    CalculateBankFitnessCommand bank(rig.Context);
    const auto result = bank.Execute({Chips("aaxab"), {}, Chips("aab")});
    ASSERT_EQ(result.size(), 3u);
    EXPECT_FLOAT_EQ(At(result[0].second, 'b'), 1.0f);
    EXPECT_FLOAT_EQ(At(result[0].second, 'a'), 0.3f * 2); // index 2, length 2, replacing index 1's 0.5
    // An empty stack keeps its place in the result with no weights, so results still line up with
    // the stacks passed in.
    EXPECT_TRUE(result[1].second.empty());
    EXPECT_FLOAT_EQ(At(result[2].second, 'a'), 0.5f * 2);

    // A run deeper than its symbol's list adds nothing (b's list has three entries).
    const auto deep = bank.Execute({Chips("babab")});
    // From the top, b has index 0, 2 and 4. Index 2 replaces the 1.0 of index 0 although it is
    // lower, so the deepest run with a weight decides, not the largest value.
    EXPECT_FLOAT_EQ(At(deep[0].second, 'b'), 0.25f);
    EXPECT_FLOAT_EQ(At(deep[0].second, 'a'), 0.5f); // index 3 of a's list does not exist: index 1 stays
}

} // namespace
} // namespace Client::Runtime
