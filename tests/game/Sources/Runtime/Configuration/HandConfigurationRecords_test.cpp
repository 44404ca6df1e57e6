/*
 * Checks the records that tune hands, stack patterns and bank injections, and the providers that
 * serve them. Text is parsed into tables that keep file order, Validate lists the problems that
 * would stop a record from being used, and a provider serves a download just when that list is
 * empty, falling back to the built-in resource. Hand tuning is validated against the stack
 * patterns, so those two records have to be changed together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Storage/DataFolders.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "engine/Core/Log.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

std::vector<int> Keys(const BrcTable<int>& table) {
    std::vector<int> keys;
    for (const auto& e : table) keys.push_back(e.first);
    return keys;
}

TEST(InvisibleHandConfiguration, KeyScalingRoundsHalvesToEvenAndKeepsKeysRising) {
    struct Case {
        std::vector<int> keys;
        float multiplier;
        std::vector<int> expected;
    };
    // Each key is multiplied, rounded and, if it does not exceed the key before it, raised to one
    // more than that key. In the first case 3 and 5 become 1.5 and 2.5, both round to 2, and the
    // second is lifted to 3. The 4.5 of the next case becomes 4, which tells rounding to even from
    // rounding up. The last product exceeds an int and is held at its maximum.
    const std::vector<Case> cases = {
        {{0, 3, 5, 20}, 0.5f, {0, 2, 3, 10}},
        {{0, 1, 2, 3, 10}, 1.5f, {0, 2, 3, 4, 15}},
        {{5, 3}, 1.0f, {5, 6}},
        {{0, 4, 9}, 0.0f, {0, 1, 2}},
        {{0, 2000000000}, 4.0f, {0, 2147483647}},
    };
    for (const Case& c : cases) {
        BrcTable<int> table;
        // The value is the entry's position, so the check after scaling shows that entries keep
        // their values and none are merged or lost.
        for (std::size_t i = 0; i < c.keys.size(); ++i) table.Append(c.keys[i], static_cast<int>(i));
        const BrcTable<int> scaled = InvisibleHandConfiguration::GetConfigDictionaryMultipliedBrc(table, c.multiplier);
        EXPECT_EQ(Keys(scaled), c.expected) << "multiplier " << c.multiplier;
        for (std::size_t i = 0; i < scaled.size(); ++i) EXPECT_EQ(scaled[i].second, static_cast<int>(i));
    }
}

TEST(InvisibleHandConfiguration, ReadsInFileOrderAndAnAbsentGlobalScaleReadsOne) {
    InvisibleHandConfiguration c;
    // b stands before a and 10 before 0 on purpose: positions in the tables must follow the text,
    // not a sorted order.
    from_json(Json::parse(R"({"WeightsByColor": {"b": [2], "a": [1, 0.5]},
        "HandsWeightsByBRC": {"10": {"bad": 1}, "0": {"good": 2, "evil": 0}},
        "ColorsWeightsByBRC": {"0": [1, "x"]}, "stack_base_wg": {"AB": 3}})"),
              c);
    ASSERT_EQ(c.WeightsByColor.size(), 2u);
    EXPECT_EQ(c.WeightsByColor[0].first, u'b');
    EXPECT_EQ(c.HandsWeightsByBRC[0].first, 10);
    EXPECT_EQ(c.HandsWeightsByBRC[1].second[1].first, "evil");
    EXPECT_TRUE(c.ColorsWeightsByBRC.empty()); // the bad list is logged and skipped
    EXPECT_FLOAT_EQ(c.GlobalScaleBRC, 1.0f);
    EXPECT_EQ(*c.StacksBaseWeights.Find("AB"), 3);

    InvisibleHandConfiguration zero;
    // A written 0 is kept and differs from an absent scale, which reads 1. Scaling for level 1
    // then turns the keys 0 and 4 into 0 and 1, whereas a level scale of 0 returns the record
    // unchanged.
    from_json(Json::parse(R"({"GlobalScaleBRC": 0, "ColorsWeightsByBRC": {"0": [1], "4": [1]}})"), zero);
    EXPECT_FLOAT_EQ(zero.GlobalScaleBRC, 0.0f);
    const InvisibleHandConfiguration scaled = zero.ScaledForLevel(1.0f);
    EXPECT_EQ(scaled.ColorsWeightsByBRC[1].first, 1); // the documented collapse to 0, 1, ...
    EXPECT_EQ(zero.ScaledForLevel(0.0f), zero);
}

// AAB and CA together give A, B and C once each. Both have two runs of equal letters, which
// matches their stack_blocks, so Validate finds nothing.
TEST(StackGenerationConfiguration, PatternLettersAreDistinctAndSorted) {
    const auto c = StackGenerationConfiguration::Parse(
        R"({"StackPatterns": {"AAB": {"stack_blocks": 2}, "CA": {"stack_blocks": 2}}})");
    ASSERT_TRUE(c);
    EXPECT_EQ(std::string(c->AllPatternsLetters.begin(), c->AllPatternsLetters.end()), "ABC");
    EXPECT_TRUE(c->Validate().empty());
}

TEST(HandConfigurationRecords, ValidateNamesWhatCannotRun) {
    const Json goodTuning = Json::parse(R"({"ColorsWeightsByBRC": {"0": [1]}, "HandsWeightsByBRC": {"0": {"good": 1}},
        "stack_size_brc": {"0": {"2": 1}}, "stack_blocks_brc": {"0": {"1": 1}}, "stack_discord_brc": {"0": {"1": 1}},
        "WeightsByColor": {"a": [1]}})");
    const auto patterns = StackGenerationConfiguration::Parse(
        R"({"StackPatterns": {"AA": {"stack_size": 2, "stack_blocks": 1, "stack_discord": 1}}})");
    ASSERT_TRUE(patterns);
    struct Case {
        std::string name;
        std::function<std::vector<std::string>()> problems;
        std::string mentions; // "" when valid
    };
    // Applies one change to a copy of the good tuning, so a reported problem stems from that
    // change and the cases do not affect each other.
    const auto tuningWith = [&](const std::function<void(Json&)>& change) {
        Json j = goodTuning;
        change(j);
        InvisibleHandsConfiguration c;
        from_json(Json{{"InvisibleHands", {{"t", j}}}}, c);
        return c.Validate(&*patterns);
    };
    const auto patternsOf = [](const char* text) { return StackGenerationConfiguration::Parse(text)->Validate(); };
    const auto injectionOf = [](const char* text) { return BankStackInjectionsConfiguration::Parse(text)->Validate(); };
    // The first case proves the base tuning valid, without which the others would mean little. For
    // the missing factor, pattern AA has size 2 while the table offers just 3. AB has two runs, A
    // and B, but declares one block. A pattern letter may not also be a colour key, hence the
    // clash over A.
    const std::vector<Case> cases = {
        {"valid tuning", [&] { return tuningWith([](Json&) {}); }, ""},
        {"first key above 0", [&] { return tuningWith([](Json& j) { j["HandsWeightsByBRC"] = {{"3", {{"good", 1}}}}; }); },
         "above 0"},
        {"unknown hand", [&] { return tuningWith([](Json& j) { j["HandsWeightsByBRC"]["0"]["lucky"] = 1; }); }, "lucky"},
        {"missing factor", [&] { return tuningWith([](Json& j) { j["stack_size_brc"]["0"] = {{"3", 1}}; }); },
         "no factor 2"},
        {"letter is a colour", [&] { return tuningWith([](Json& j) { j["WeightsByColor"]["A"] = {1}; }); },
         "chip symbol"},
        {"no patterns", [&] { return patternsOf(R"({"StackPatterns": {}})"); }, "no pattern"},
        {"blocks differ from runs", [&] { return patternsOf(R"({"StackPatterns": {"AB": {"stack_blocks": 1}}})"); },
         "2 runs"},
        {"letters are chip symbols", [&] { return patternsOf(R"({"StackPatterns": {"xx": {"stack_blocks": 1}}})"); },
         "chip symbol"},
        {"no Number", [&] { return injectionOf(R"({"BankStackInjections": {"r": {}}, "Positions": {"0": [1]}})"); },
         "Number"},
        {"no Positions key 0",
         [&] { return injectionOf(R"({"BankStackInjections": {"r": {}}, "Positions": {"3": [1]}, "Number": {"1": 1}})"); },
         "Positions"},
        {"no rule", [&] { return injectionOf(R"({"Positions": {"0": [1]}, "Number": {"1": 1}})"); }, "no rule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = c.problems();
        // Handled apart because an empty text is found in any string, so the search below would
        // pass even with problems reported.
        if (c.mentions.empty()) {
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
            continue;
        }
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.mentions), std::string::npos) << all;
    }
}

TEST(HandConfigurationProviders, AnInvalidDownloadIsAbsentAndTheBuiltInServes) {
    Engine::ScopedLogCapture log;
    Engine::ScopedResourceCatalogue resources;
    resources.Set("BankStackInjectionConfiguration",
                  R"({"BankStackInjections": {"builtin": {}}, "Positions": {"0": [1]}, "Number": {"1": 1}})");
    BankStackInjectionsConfigurationProvider provider;
    // This download parses but lacks Positions and Number, so it is logged and the built-in record
    // is served. The later valid one takes over although the built-in had already been handed out.
    provider.SetDownloaded(BankStackInjectionsConfiguration::Parse(R"({"BankStackInjections": {"remote": {}}})"));
    const auto served = provider.Get();
    ASSERT_TRUE(served);
    EXPECT_TRUE(served->BankStackInjections.Contains("builtin"));
    EXPECT_TRUE(log->Contains("bank_stack_injection_configuration"));

    provider.SetDownloaded(BankStackInjectionsConfiguration::Parse(
        R"({"BankStackInjections": {"remote": {}}, "Positions": {"0": [1]}, "Number": {"1": 1}})"));
    EXPECT_TRUE(provider.Get()->BankStackInjections.Contains("remote"));
}

TEST(HandConfigurationProviders, AMissingOrBrokenResourceServesNothingWithTheLoadError) {
    Engine::ScopedLogCapture log;
    Engine::ScopedResourceCatalogue resources;
    // A resource that exists but does not parse gives the same message as one that is absent.
    resources.Set("StackGenerationConfiguration", "{not json");
    StackGenerationConfigurationProvider broken;
    EXPECT_EQ(broken.Get(), nullptr);
    EXPECT_TRUE(log->Contains("Failed to load JSON file: StackGenerationConfiguration"));
    EXPECT_FALSE(InvisibleHandsConfiguration::Parse("[1, 2]"));
}

TEST(HandConfigurationProviders, TheShippedResourcesPassTheirChecks) {
    Engine::ScopedResourceCatalogue resources;
    for (const char* name : {"InvisibleHandConfiguration", "StackGenerationConfiguration", "BankStackInjectionConfiguration"}) {
        std::ifstream file(Engine::DataFolders::DefaultResources() / (std::string(name) + ".json"));
        ASSERT_TRUE(file) << name;
        resources.Set(name, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    auto patterns = std::make_shared<StackGenerationConfigurationProvider>();
    InvisibleHandsConfigurationProvider hands(patterns);
    BankStackInjectionsConfigurationProvider injections;
    EXPECT_TRUE(patterns->Get());
    EXPECT_TRUE(hands.Get());
    EXPECT_TRUE(injections.Get());
}

// A name is tried first, then a position counted from 0 in file order, so "1" means hard. Text
// that is neither, or no choice, gives the first entry. A number past the end gives null, which
// callers must handle.
TEST(InvisibleHandsConfiguration, ChoosesByNameThenByPosition) {
    const auto c = InvisibleHandsConfiguration::Parse(
        R"({"InvisibleHands": {"easy": {"GlobalScaleBRC": 1}, "hard": {"GlobalScaleBRC": 2}}})");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->Choose(std::string("hard"))->GlobalScaleBRC, 2.0f);
    EXPECT_FLOAT_EQ(c->Choose(std::string("1"))->GlobalScaleBRC, 2.0f);
    EXPECT_FLOAT_EQ(c->Choose(std::string("nope"))->GlobalScaleBRC, 1.0f);
    EXPECT_FLOAT_EQ(c->Choose(std::nullopt)->GlobalScaleBRC, 1.0f);
    EXPECT_EQ(c->Choose(std::string("7")), nullptr);
}

} // namespace
} // namespace Client::Runtime
