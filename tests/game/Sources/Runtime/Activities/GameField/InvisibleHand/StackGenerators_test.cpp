/*
 * Checks the pattern picker and the random, bad and good stack generators against scripted draws,
 * so that a result can be worked out by hand. A test builds a Rig with a chosen tuning, pattern
 * set and board, queues the draws and compares the stack as text. Stacks read bottom first while
 * the runs of a pattern are filled from the top, so expected texts look reversed.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/StackGenerators.h"

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/InvisibleHand/HandFixture.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime {
namespace {

using namespace HandTest;
using TestSupport::ScopedScriptedRandom;

// The run count is derived from the letters, so ABA gets three blocks, but the size comes from the
// caller and must equal the length.
Json PatternSet(std::initializer_list<std::pair<const char*, int>> patterns) {
    Json set = Json::object();
    for (const auto& [p, size] : patterns)
        set[p] = {{"stack_size", size}, {"stack_blocks", PatternRunCount(p)}, {"stack_discord", 1}};
    return Json{{"StackPatterns", set}};
}

Json TuningFor(std::initializer_list<std::pair<const char*, int>> patterns) {
    Json t = TuningJson();
    t["stack_size_brc"] = Json::parse(R"({"0": {"2": 1, "3": 1, "4": 1}})");
    t["stack_blocks_brc"] = Json::parse(R"({"0": {"1": 1, "2": 1, "3": 1}})");
    // Starts empty so that the weights of AA and AAB from TuningJson do not stay in. The factors
    // above reach sizes 2 to 4 and three runs; a pattern beyond that needs more.
    t["stack_base_wg"] = Json::object();
    for (const auto& [p, size] : patterns) t["stack_base_wg"][p] = 1;
    return t;
}

TEST(PickRandomPatternCommand, WeightsMultiplyInOrderAndAnUnlistedPatternIsTheLastResort) {
    Json tuning = TuningJson();
    tuning["stack_size_brc"] = Json::parse(R"({"0": {"2": 1, "3": 1}, "5": {"2": 0, "3": 4}})");
    tuning["stack_base_wg"] = Json::parse(R"({"AAB": 1})"); // "AA" unlisted weighs 0
    Rig rig(Level(), tuning);
    PickRandomPatternCommand picker(rig.Context);
    StackPatterns patterns;
    patterns.Append("AAB", {3, 2, 1});
    patterns.Append("AA", {2, 1, 1});
    // AAB weighs 1 and AA 0, a total of 1, so 0.99 still falls on AAB.
    ScopedScriptedRandom random({0.99, 1.0});
    EXPECT_EQ(picker.Execute(patterns), "AAB");
    EXPECT_EQ(picker.Execute(patterns), "AA"); // the draw equals the total: the last index
    rig.Brc->SetValue(7);
    random.Source().Add(3.9); // the weight is now 4 x 1 x 1 x 1
    EXPECT_EQ(picker.Execute(patterns), "AAB");

    // The answer is the greatest key not above the count: 7 gives 5 although 9 is just as near.
    // With no key that low it is 0, even where 0 is not a key.
    EXPECT_EQ(PickRandomPatternCommand::GetClosestBanksRefreshCount({0, 5, 9}, 7), 5);
    EXPECT_EQ(PickRandomPatternCommand::GetClosestBanksRefreshCount({3, 5}, 1), 0);
}

TEST(GenerateRandomStackCommand, EachRunDrawsAColourThatThenLeavesTheDraw) {
    struct Case {
        std::string name;
        std::string colors;          // level colours, all weight 1
        std::vector<double> draws;   // pattern draw, then one per run
        std::string expected;        // bottom first
    };
    // With ab, the first 0.5 picks the pattern, the next takes a, and b is left for the last two
    // runs: a, b, b from the top reads bba. With abc, 2.5 lies in the third unit of weight and
    // takes c, then 0.5 takes a and b remains, which reads bac.
    const std::vector<Case> cases = {
        {"one colour throughout", "a", {0.5, 0.5, 0.5, 0.5}, "aaa"},
        {"two colours over three runs", "ab", {0.5, 0.5, 0.5, 0.5}, "bba"},
        {"three colours", "abc", {0.5, 2.5, 0.5, 0.5}, "bac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string colours = "[";
        for (char ch : c.colors) colours += std::string(colours.size() > 1 ? "," : "") + "\"" + ch + "\"";
        Json tuning = TuningFor({{"ABA", 3}});
        tuning["ColorsWeightsByBRC"] = {{"0", {1, 1, 1}}};
        Rig rig(Level(", \"Colors\": " + colours + "]"), tuning, PatternSet({{"ABA", 3}}));
        rig.BoardModel = Board({{0, 0, ""}});
        const InvisibleHandInput input = rig.Input();
        ScopedScriptedRandom random;
        for (double d : c.draws) random.Source().Add(d);
        EXPECT_EQ(Text(rig.Services.Random->Execute(input)), c.expected);
    }
}

TEST(GenerateRandomStackCommand, ABoardWithoutAvailableColoursOffersTheLevelsFirstColour) {
    Json tuning = TuningJson();
    tuning["ColorsWeightsByBRC"] = {{"0", {0, 0, 0}}};
    // The level lists c before a, so a stack of c shows that the level's order decides and not the
    // alphabet.
    Rig rig(Level(R"(, "Colors": ["c", "a"])"), tuning);
    const InvisibleHandInput input = rig.Input();
    ASSERT_TRUE(input.FieldFitnessData.AvailableColorsWeights.empty());
    ScopedScriptedRandom random({0.5}); // the pattern; the colour draws have a total of 0
    const std::string stack = Text(rig.Services.Random->Execute(input));
    EXPECT_FALSE(stack.empty());
    EXPECT_EQ(stack.find_first_not_of('c'), std::string::npos) << stack;
}

TEST(GenerateBadStackCommand, FilterPatternsByTheWorstColoursRunAndTheColourCount) {
    Rig rig;
    const auto patternsOf = [](std::initializer_list<const char*> names) {
        StackPatterns p;
        for (const char* n : names) p.Append(n, {static_cast<int>(std::string(n).size()), PatternRunCount(n), 1});
        return p;
    };
    const auto names = [](const StackPatterns& p) {
        std::string all;
        for (const auto& e : p) all += e.first + " ";
        return all;
    };
    const std::vector<std::pair<Chip, float>> two = {{u'a', 0.0f}, {u'b', 1.0f}};
    const std::vector<std::pair<Chip, float>> one = {{u'a', 0.0f}};
    const std::vector<char> letters = {'A', 'B'};
    // The run of four a is on top, and two more would reach the block size of 6. So a pattern may
    // hold the worst colour's letter once, and AAB is dropped.
    const auto run4 = Board({{0, 0, ""}, {1, 1, "baaaa"}});
    const auto noWorst = Board({{0, 0, ""}, {1, 1, "bb"}});
    // MaxBlockSize 6, worst colour on top in a run of 4: the first letter at most once.
    EXPECT_EQ(names(rig.Services.Bad->FilterPatterns(patternsOf({"AB", "AAB", "BA"}), two, 'A', *run4, letters)), "AB BA ");
    // None qualifies: the patterns with the fewest occurrences.
    EXPECT_EQ(names(rig.Services.Bad->FilterPatterns(patternsOf({"AAB", "AAAB", "BAA"}), two, 'A', *run4, letters)),
              "AAB BAA ");
    // No worst colour on the board: only the colour count filters.
    EXPECT_EQ(names(rig.Services.Bad->FilterPatterns(patternsOf({"AAB", "AA"}), one, 'A', *noWorst, letters)), "AA ");
    // A filter that would leave nothing keeps its set.
    EXPECT_EQ(names(rig.Services.Bad->FilterPatterns(patternsOf({"AB"}), one, 'A', *noWorst, letters)), "AB ");
}

TEST(GenerateBadStackCommand, RunsTakeTheWorstColoursAndRepeatTheLastWhenTheyRunOut) {
    Json tuning = TuningFor({{"ABA", 3}});
    Rig rig(Level(), tuning, PatternSet({{"ABA", 3}}));
    rig.BoardModel = Board({{0, 0, ""}, {0, -1, "bb"}, {0, 1, "c"}});
    InvisibleHandInput input = rig.Input(); // fitness a 0, b 2, c 1
    ScopedScriptedRandom random({0.5});
    EXPECT_EQ(Text(rig.Services.Bad->Execute(input)), "bca"); // top first a, c, b
    // Leaves one colour for three runs, so c fills them all.
    input.FieldFitnessData.ColorsFitness = {{u'c', 1.0f}};
    random.Source().Add(0.5);
    EXPECT_EQ(Text(rig.Services.Bad->Execute(input)), "ccc");
}

TEST(GenerateGoodStackCommand, TheLeadingRunCompletesTheNeighboursBlock) {
    Json tuning = TuningFor({{"AB", 2}, {"AAB", 3}});
    Rig rig(Level(), tuning, PatternSet({{"AB", 2}, {"AAB", 3}}));
    // Four b need two more for a block of 6, so AAB fits with its lead of two and AB does not. A
    // becomes b and B becomes a: b, b, a from the top reads abb.
    rig.BoardModel = Board({{0, 0, ""}, {0, -1, "bbbb"}});
    ScopedScriptedRandom random({0.5}); // one candidate: "AAB"
    EXPECT_EQ(Text(rig.Services.Good->Execute(rig.Input())), "abb");
}

TEST(GenerateGoodStackCommand, WithoutAScoredCellTheBestColourLeads) {
    Json tuning = TuningFor({{"AB", 2}, {"AAB", 3}});
    Rig rig(Level(), tuning, PatternSet({{"AB", 2}, {"AAB", 3}}));
    // One cell holds a chip and the other is locked, so none is scored. The single a is 5 short of
    // 6; neither pattern leads with five, and AAB has the longer lead.
    rig.BoardModel = Board({{0, 0, "a"}, {0, 1, "c", true}});
    const InvisibleHandInput input = rig.Input();
    ASSERT_TRUE(input.FieldFitnessData.CellsFitnessByColor.empty());
    ScopedScriptedRandom random({0.5}); // required 5 from the first cell: the longest lead, "AAB"
    EXPECT_EQ(Text(rig.Services.Good->Execute(input)), "baa");
}

} // namespace
} // namespace Client::Runtime
