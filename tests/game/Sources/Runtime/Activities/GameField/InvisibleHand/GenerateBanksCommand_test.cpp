/*
 * Runs GenerateBanksCommand over a Rig: a test sets states, installs a seeded random source,
 * executes the command and compares the hand, the last report and the written states with expected
 * values. Fixed seeds make a failure repeatable, and SCOPED_TRACE names the failing case. Two
 * tests take another route: one calls the algorithms directly on many random boards, and one
 * passes spoiled records through the configuration providers before it makes hands.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/GenerateBanksCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Board/InvisibleHandConstants.h"
#include "tests/game/Sources/Runtime/Activities/GameField/InvisibleHand/HandFixture.h"

namespace Client::Runtime {
namespace {

using namespace HandTest;

// A seeded source that counts the draws taken from it.
class CountingSource final : public Engine::IRandomSource {
public:
    explicit CountingSource(std::uint32_t seed) : m_inner(seed) {}
    int NextInt(int a, int b) override {
        ++Draws;
        return m_inner.NextInt(a, b);
    }
    float NextFloat(float a, float b) override {
        ++Draws;
        return m_inner.NextFloat(a, b);
    }
    void Seed(std::uint32_t seed) override { m_inner.Seed(seed); }
    // Counts calls, not the raw numbers the inner source may use up for one call. Seed leaves the
    // count as it is.
    long long Draws = 0;

private:
    Engine::MersenneRandomSource m_inner;
};

// Source is declared before Scope because members are initialised in declaration order and Scope
// is built from Source. The typed pointer stays here so that a test can read Draws afterwards.
struct Seeded {
    std::shared_ptr<CountingSource> Source;
    Engine::ScopedRandomSource Scope;
    explicit Seeded(std::uint32_t seed) : Source(std::make_shared<CountingSource>(seed)), Scope(Source) {}
};

// Puts a space after the last entry too: slots 0 and 1 holding ab and ba give "0:ab 1:ba ", so
// expected strings need the trailing space.
std::string Texts(const Hand& hand) {
    std::string all;
    for (const auto& [slot, chips] : hand) all += std::to_string(slot) + ":" + Text(chips) + " ";
    return all;
}

void ExpectThreeUsableStacks(const Hand& hand) {
    // A fatal assertion in a helper returns from the helper and not from the test: the loop below
    // is protected from a short hand, but the calling test goes on.
    ASSERT_EQ(hand.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hand[i].first, static_cast<int>(i));
        EXPECT_FALSE(hand[i].second.empty());
        EXPECT_TRUE(std::any_of(hand[i].second.begin(), hand[i].second.end(),
                                [](Chip c) { return !ChipConstants::IsGem(c); }));
    }
}

// Options written as text: "" none, "name" one-shot, "name*" for all banks.
OverrideNextHandOptions Options(const std::string& text) {
    // The empty text has to leave here, because back() needs at least one character. After that,
    // evil* gives the name evil with the flag true, and evil gives the same name with false.
    if (text.empty()) return {};
    const bool all = text.back() == '*';
    return {text.substr(0, text.size() - (all ? 1 : 0)), all};
}

OptionalString NoneOr(const std::string& text) { return text == "-" ? OptionalString{} : OptionalString(text); }

// A shuffle and a predefined hand both beat an override, and an override beats the random hand of
// a full board. An override that was passed over stays set for a later hand, while a one-shot
// override that had its turn is reset even if its name is unknown.
TEST(GenerateBanksCommand, ForcedChoicesFollowTheirPrecedence) {
    struct Case {
        std::string name;
        std::string level;
        std::vector<CellSpec> board;
        bool shuffle;
        std::string override;
        std::string algorithm;
        std::string overrideAfter;
        std::string debugAfter; // "-": none
    };
    const std::string predefined = R"(, "PredefinedHandBRC": {"0": ["ab", "ba", "abxx"]})";
    // A board counts as full when no unlocked cell is empty: in the third case the cell at 1, 0 is
    // empty but locked, and random is still forced. The last case also has a full board, so once
    // the unknown name is dropped the same rule gives random.
    const std::vector<Case> cases = {
        {"a shuffle leaves the override for the next hand", "", {{0, 0, ""}}, true, "evil", "random", "evil", "random"},
        {"a predefined hand wins over an override and leaves it", predefined, {{0, 0, ""}}, false, "evil", "predefined",
         "evil", "predefined"},
        {"a full board without override gives random", "", {{0, 0, "a"}, {1, 0, "", true}}, false, "", "random", "",
         "random"},
        {"a full board with an override runs it", "", {{0, 0, "a"}}, false, "evil", "evil", "", "-"},
        {"a one-shot override is used and reset", "", {{0, 0, ""}}, false, "evil", "evil", "", "-"},
        {"an all-banks override stays", "", {{0, 0, ""}}, false, "evil*", "evil", "evil*", "evil"},
        {"an unknown one-shot override is ignored and reset", "", {{0, 0, "a"}}, false, "lucky", "random", "",
         "random"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seeded random(7);
        Rig rig(Level(c.level));
        rig.BoardModel = Board(c.board);
        rig.UseShuffle->SetValue(c.shuffle);
        rig.Override->SetValue(Options(c.override));
        const Hand hand = rig.Generator->Execute();
        ExpectThreeUsableStacks(hand);
        EXPECT_EQ(rig.Generator->LastReport().Algorithm, c.algorithm);
        EXPECT_EQ(rig.LastHand->Value(), OptionalString(c.algorithm));
        EXPECT_EQ(rig.Override->Value(), Options(c.overrideAfter));
        EXPECT_EQ(rig.DebugInfo->Value(), NoneOr(c.debugAfter));
        EXPECT_EQ(rig.Snapshots, 1);
    }
}

TEST(GenerateBanksCommand, APredefinedHandGetsNoGemsAndItsTopGemsMoveToTheBottom) {
    Seeded random(3);
    // The gem target of 9 is still unmet, so the missing gems come from the hand being predefined.
    // In abxx the two x are on top; they move below and the other chips keep their order, which
    // gives xxab.
    Rig rig(Level(R"(, "TargetGems": 9, "PredefinedHandBRC": {"0": ["ab", "ba", "abxx"]})"));
    EXPECT_EQ(Texts(rig.Generator->Execute()), "0:ab 1:ba 2:xxab ");
    EXPECT_EQ(rig.Generator->LastReport().Reruns, 0);
    rig.Brc->SetValue(1); // the next hand is drawn and gets its gem (chance 1)
    const Hand next = rig.Generator->Execute();
    int gems = 0;
    for (const auto& [slot, chips] : next) gems += static_cast<int>(std::count(chips.begin(), chips.end(), u'x'));
    EXPECT_EQ(gems, 3);
}

TEST(GenerateBanksCommand, TheWeightedDrawWritesLastHandThenDebugInfo) {
    Json tuning = TuningJson();
    // The refresh count is 0, so the all-zero row is used and the row for 2 is not. With a total
    // of 0 the draw ends on the last name as written: good, fair, bad.
    tuning["HandsWeightsByBRC"] = Json::parse(R"({"0": {"good": 0, "fair": 0, "bad": 0}, "2": {"good": 1}})");
    Rig rig(Level(), tuning);
    std::vector<std::string> writes;
    auto a = rig.LastHand->Changed.Connect([&] { writes.push_back("last " + rig.LastHand->Value().value_or("")); });
    auto b = rig.DebugInfo->Changed.Connect([&] { writes.push_back("debug " + rig.DebugInfo->Value().value_or("")); });
    Seeded random(1);
    rig.Generator->Execute();
    EXPECT_EQ(rig.Generator->LastReport().Algorithm, "bad"); // all weights 0: the last name
    EXPECT_EQ(writes, (std::vector<std::string>{"last bad", "debug bad"}));

    // Cleared before the override is set, so whatever SetValue writes to the debug info is part of
    // the expected list.
    writes.clear();
    rig.Override->SetValue({std::string("fair"), false});
    rig.Generator->Execute();
    // The two equal entries in a row show that writing the same value is signalled again. The
    // closing "debug " is no value turned into empty text by value_or, left by the reset of the
    // one-shot override.
    EXPECT_EQ(writes, (std::vector<std::string>{"debug fair", "debug fair", "last fair", "debug "}));
}

// Random boards and configurations; every algorithm's own output keeps its contract.
TEST(GenerateBanksCommand, EveryAlgorithmKeepsItsContractOnRandomBoards) {
    // Boards and configurations have their own engine, apart from the source the algorithms draw
    // from, so an algorithm that takes more or fewer values does not change later rounds. The
    // output of mt19937 is fixed by the standard, so the worlds are the same on every platform.
    std::mt19937 world(2024);
    const std::vector<std::string> patternPool = {"A", "AA", "AB", "AAB", "ABA", "ABC", "AABB", "ABBC", "AAABB"};
    for (std::size_t a = 0; a < InvisibleHandConstants::AllHands.size(); ++a) {
        const std::string name(InvisibleHandConstants::AllHands[a]);
        SCOPED_TRACE(name);
        for (int round = 0; round < 2000; ++round) {
            const int colourCount = 1 + static_cast<int>(world() % 5);
            std::string colours = "[";
            for (int i = 0; i < colourCount; ++i) colours += std::string(i ? "," : "") + "\"" + char('a' + i) + "\"";
            Json tuning = TuningJson();
            for (int i = 0; i < 5; ++i) tuning["WeightsByColor"][std::string(1, char('a' + i))] = {1.0, 0.5, 0.25};
            Json weights = Json::array();
            // The first colour weighs 1 to 3 and the others 0 to 2, so the total is never 0, yet
            // some colours may drop out. The checks below therefore ask for the available colours
            // and not for colourCount.
            for (int i = 0; i < colourCount; ++i) weights.push_back(i == 0 ? 1 + world() % 3 : world() % 3);
            tuning["ColorsWeightsByBRC"] = {{"0", weights}};
            // Sizes 1 to 5 and runs 1 to 3 cover the whole pool: AAABB has five chips, and ABA,
            // ABC and ABBC have three runs. A larger pattern in the pool needs its factor here as
            // well.
            tuning["stack_size_brc"] = Json::parse(R"({"0": {"1": 1, "2": 1, "3": 1, "4": 1, "5": 1}})");
            tuning["stack_blocks_brc"] = Json::parse(R"({"0": {"1": 1, "2": 1, "3": 1}})");
            Json patterns = {{"StackPatterns", Json::object()}};
            tuning["stack_base_wg"] = Json::object();
            const std::size_t patternCount = 1 + world() % patternPool.size();
            for (std::size_t i = 0; i < patternCount; ++i) {
                // Takes a window of neighbouring pool entries that wraps round: with nine entries,
                // round 8 and a count of 2 give indexes 8 and 0, AAABB and A. The count is at most
                // the pool size, so no pattern comes twice.
                const std::string& p = patternPool[(i + round) % patternPool.size()];
                patterns["StackPatterns"][p] = {
                    {"stack_size", p.size()}, {"stack_blocks", PatternRunCount(p)}, {"stack_discord", 1}};
                tuning["stack_base_wg"][p] = 1 + world() % 4;
            }
            // These letters are fixed while the level may have just the colour a, so the
            // predefined hand skips the colour checks below.
            const std::string predefined = R"(, "PredefinedHandBRC": {"0": ["ab", "ca", "b"]})";
            Rig rig(Level(", \"Colors\": " + colours + "]" + predefined), tuning, patterns);
            std::vector<CellSpec> cells;
            for (int x = -2; x <= 2; ++x)
                for (int y = -2; y <= 2; ++y) {
                    std::string chips;
                    const int height = static_cast<int>(world() % 4);
                    for (int h = 0; h < height; ++h) chips.push_back(static_cast<char>('a' + world() % colourCount));
                    cells.push_back({x, y, chips, world() % 9 == 0});
                }
            rig.BoardModel = Board(cells);
            Seeded random(static_cast<std::uint32_t>(round * 31 + a));
            const InvisibleHandInput input = rig.Input();
            std::vector<std::string> kindsBefore = {"k0", "k1", "k2"};
            // Marker names replace the old content, so a change to the list can be seen: new_color
            // has to leave them exactly as they are.
            rig.StacksType->Clear();
            for (const auto& k : kindsBefore) rig.StacksType->Add(k);
            // The algorithm is picked by its index in AllHands, so MakeAlgorithms must return them
            // in that same order.
            const HandStacks stacks = GenerateBanksCommand::MakeAlgorithms(rig.Services)[a]->Execute(input);

            std::vector<std::string> kinds;
            for (const std::string& k : rig.StacksType->Value()) kinds.push_back(k);
            if (name == "new_color") {
                EXPECT_EQ(kinds, kindsBefore);
            } else {
                ASSERT_EQ(kinds.size(), 3u);
            }
            if (name == "predefined") continue;
            for (const ChipArray& s : stacks) {
                ASSERT_FALSE(s.empty());
                for (Chip c : s) {
                    EXPECT_FALSE(ChipConstants::IsGem(c));
                    // A chip must have an available colour, unless there is none: then the level's
                    // first colour, here always a, is accepted.
                    EXPECT_TRUE(input.FieldFitnessData.AvailableColorsWeights.Contains(c) ||
                                (input.FieldFitnessData.AvailableColorsWeights.empty() && c == u'a'))
                        << name << " drew " << static_cast<char>(c) << " in round " << round;
                }
            }
            // Different stacks are demanded when there are at least three colours and three
            // patterns. With fewer, repeats may be unavoidable and nothing is asserted.
            const bool distinctPossible = input.FieldFitnessData.AvailableColorsWeights.size() >= 3 && patternCount >= 3;
            if (distinctPossible && (name == "good" || name == "bad")) {
                std::vector<ChipArray> randoms; // the two random stacks, wherever the shuffle put them
                for (std::size_t i = 0; i < 3; ++i)
                    if (kinds[i] == "random") randoms.push_back(stacks[i]);
                ASSERT_EQ(randoms.size(), 2u);
                EXPECT_NE(randoms[0], randoms[1]);
            }
            if (distinctPossible && name == "random") {
                EXPECT_NE(stacks[0], stacks[1]);
                EXPECT_NE(stacks[0], stacks[2]);
                EXPECT_NE(stacks[1], stacks[2]);
            }
        }
    }
}

TEST(GenerateBanksCommand, AdversarialConfigurationsEndWithinBoundedDraws) {
    struct Case {
        std::string name;
        std::string level;
        Json patterns;
        OverrideNextHandOptions override;
    };
    const Json onePattern = Json::parse(R"({"StackPatterns": {"AA": {"stack_size": 2, "stack_blocks": 1, "stack_discord": 1}}})");
    const std::vector<Case> cases = {
        {"one colour and one pattern", R"(, "Colors": ["a"])", onePattern, {std::string("random"), true}},
        {"predefined all gems", R"(, "PredefinedHandBRC": {"0": ["xxx", "a", "b"]})", PatternsJson(), {}},
        {"predefined mixed gems", R"(, "PredefinedHandBRC": {"0": ["xv", "a", "b"]})", PatternsJson(), {}},
        {"predefined empty stack", R"(, "PredefinedHandBRC": {"0": ["", "a", "b"]})", PatternsJson(), {}},
        {"predefined short", R"(, "PredefinedHandBRC": {"0": ["a"]})", PatternsJson(), {}},
        {"unknown override", "", PatternsJson(), {std::string("lucky"), true}},
        {"savior on a full board", R"(, "Colors": ["a"])", PatternsJson(), {std::string("savior"), true}},
        {"variety with one colour for two letters", R"(, "Colors": ["a"])", PatternsJson(), {std::string("variety"), true}},
        {"no patterns served", "", Json::parse(R"({"StackPatterns": {}})"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seeded random(11);
        Rig rig(Level(c.level), TuningJson(), c.patterns);
        rig.Override->SetValue(c.override);
        for (int hand = 0; hand < 3; ++hand) ExpectThreeUsableStacks(rig.Generator->Execute());
        // The limit is on draws and not on time, so the result does not depend on the machine. It
        // scales with MaxReruns and MaxDistinctDraws, and the total covers all three hands, which
        // share one source.
        EXPECT_LT(random.Source->Draws, 3 * (GenerateBanksCommand::MaxReruns + 2) * 3 * MaxDistinctDraws * 8);
    }
}

// "predefined" at a banks refresh count the level has no predefined hand for (chosen by an
// override or by the weights) used to read through a null entry; "random" makes the hand.
TEST(GenerateBanksCommand, APredefinedChoiceWithoutAnEntryAtTheCountFallsBackToRandom) {
    struct Case {
        std::string name;
        std::string level;
        Json tuning;
        OverrideNextHandOptions override;
    };
    Json predefinedWeights = TuningJson();
    predefinedWeights["HandsWeightsByBRC"] = Json::parse(R"({"0": {"predefined": 1}})");
    // The hand is made at count 0 and this table has an entry for 5 alone, so the test also shows
    // that the hand of another count is not borrowed.
    const std::string otherCount = R"(, "PredefinedHandBRC": {"5": ["ab", "ba", "ab"]})";
    const std::vector<Case> cases = {
        {"an all-banks override, no table", "", TuningJson(), {std::string("predefined"), true}},
        {"a one-shot override, a table for another count", otherCount, TuningJson(), {std::string("predefined"), false}},
        {"the weights, no table", "", predefinedWeights, {}},
        {"the weights, a table for another count", otherCount, predefinedWeights, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ScopedLogCapture log;
        Seeded random(3);
        Rig rig(Level(c.level), c.tuning);
        rig.Override->SetValue(c.override);
        ExpectThreeUsableStacks(rig.Generator->Execute());
        // The report keeps the choice, predefined, and MadeByRandom tells that random made the
        // stacks. Algorithm alone would not show the fallback.
        EXPECT_EQ(rig.Generator->LastReport().Algorithm, "predefined");
        EXPECT_TRUE(rig.Generator->LastReport().MadeByRandom);
        EXPECT_TRUE(log->Contains("The predefined hand was chosen at BRC 0, which the level has none for"));
    }
}

// Each kind of downloaded record that fails its check is served as absent: the built-in
// record makes the hands.
TEST(GenerateBanksCommand, InvalidDownloadedRecordsLeaveTheBuiltInToServe) {
    Engine::ScopedResourceCatalogue resources;
    // These valid records are the built-in ones; the spoiled copies are handed to the providers as
    // downloads.
    resources.Set("InvisibleHandConfiguration", Json{{"InvisibleHands", {{"t", TuningJson()}}}}.dump());
    resources.Set("StackGenerationConfiguration", PatternsJson().dump());
    resources.Set("BankStackInjectionConfiguration", InjectionsJson().dump());
    struct Case {
        std::string name;
        std::function<void(Json& tuning, Json& patterns, Json& injections)> spoil;
    };
    // Factor 3 matters because AAB has size 3, and AAB has two runs, so a block count of 1
    // disagrees with its letters. The xx entry has a matching size and run count, which leaves its
    // letters as the reason to refuse it.
    const std::vector<Case> cases = {
        {"a BRC table starting above 0", [](Json& t, Json&, Json&) { t["ColorsWeightsByBRC"] = {{"2", {1, 1, 1}}}; }},
        {"an unknown hand name", [](Json& t, Json&, Json&) { t["HandsWeightsByBRC"]["0"]["lucky"] = 5; }},
        {"a missing factor", [](Json& t, Json&, Json&) { t["stack_size_brc"]["0"].erase("3"); }},
        {"no patterns", [](Json&, Json& p, Json&) { p["StackPatterns"] = Json::object(); }},
        {"blocks unlike the runs", [](Json&, Json& p, Json&) { p["StackPatterns"]["AAB"]["stack_blocks"] = 1; }},
        {"chip symbols as letters", [](Json&, Json& p, Json&) {
             p["StackPatterns"]["xx"] = {{"stack_size", 2}, {"stack_blocks", 1}, {"stack_discord", 1}};
         }},
        {"no Number", [](Json&, Json&, Json& i) { i.erase("Number"); }},
        {"no Positions key 0", [](Json&, Json&, Json& i) { i["Positions"] = {{"4", {1}}}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json tuning = TuningJson(), patterns = PatternsJson(), injections = InjectionsJson();
        c.spoil(tuning, patterns, injections);
        auto patternProvider = std::make_shared<StackGenerationConfigurationProvider>();
        InvisibleHandsConfigurationProvider handProvider(patternProvider);
        auto injectionProvider = std::make_shared<BankStackInjectionsConfigurationProvider>();
        patternProvider->SetDownloaded(StackGenerationConfiguration::Parse(patterns.dump()));
        handProvider.SetDownloaded(InvisibleHandsConfiguration::Parse(Json{{"InvisibleHands", {{"t", tuning}}}}.dump()));
        injectionProvider->SetDownloaded(BankStackInjectionsConfiguration::Parse(injections.dump()));

        const auto hands = handProvider.Get();
        ASSERT_TRUE(hands);
        InvisibleHandConfiguration builtIn;
        from_json(TuningJson(), builtIn);
        EXPECT_EQ(hands->InvisibleHands.front().second, builtIn);
        ASSERT_TRUE(patternProvider->Get());
        // Two patterns means AA and AAB: the download with xx would serve three, the emptied one
        // none.
        EXPECT_EQ(patternProvider->Get()->StackPatterns.size(), 2u);

        Rig rig(Level(R"(, "TargetGems": 4)"));
        // The fields of the shared context are replaced and not the context itself, because the
        // rig's commands were constructed with this same pointer.
        rig.Context->Configuration = std::make_shared<const InvisibleHandConfiguration>(hands->InvisibleHands.front().second);
        rig.Context->StackGeneration = patternProvider;
        rig.Context->BankStackInjections = injectionProvider;
        Seeded random(5);
        for (int hand = 0; hand < 3; ++hand) ExpectThreeUsableStacks(rig.Generator->Execute());
    }
}

} // namespace
} // namespace Client::Runtime
