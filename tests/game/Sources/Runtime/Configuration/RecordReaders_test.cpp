// Hostile input across the record readers: every reader gets the same shapes of bad
// value at every key it reads.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfig.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLayoutConfig.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

constexpr int Depth = 100'000; // about 200 KB of text

// Depth levels of arrays (or of {"k": ...} objects) around 0, built without recursion
// (nlohmann frees it without recursion too).
Json Deep(bool objects) {
    Json value = 0;
    for (int i = 0; i < Depth; ++i) {
        Json outer = objects ? Json::object() : Json::array();
        if (objects)
            outer["k"] = std::move(value);
        else
            outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// Runs a reader on a document; a FormatError (a level that can't be built) is an
// accepted answer, anything else escaping is a fault.
using Reader = std::function<void(const Json&)>;
template <typename T> Reader Get() {
    return [](const Json& json) {
        try {
            (void)json.get<T>();
        } catch (const Engine::FormatError&) {
        }
    };
}

struct ReaderCase {
    const char* name;
    Reader read;
    std::vector<const char*> keys; // where the bad value goes ("Field.CellsString" nests)
};

const char* LevelKeys[] = {"Id",
                           "BankId",
                           "Colors",
                           "Field",
                           "Field.CellsString",
                           "PredefinedHandBRC",
                           "PredefinedHandBRC.1",
                           "TargetScore",
                           "GameBoardRotation",
                           "IsHard"};

std::vector<ReaderCase> Readers() {
    const std::vector<const char*> level(std::begin(LevelKeys), std::end(LevelKeys));
    const auto solve = [](const Json& json) {
        try {
            (void)SolverDocument::Solve(json);
        } catch (const Engine::FormatError&) {
        }
    };
    return {
        {"level", [](const Json& json) { (void)TryReadLevelConfiguration(json); }, level},
        {"layout", Get<LevelLayoutConfig>(), level},
        {"levels list", Get<LevelsConfiguration>(), {"Levels", "Levels.0", "Levels.0.Colors"}},
        {"levels layout", Get<LevelsLayoutConfig>(), {"Levels", "Levels.0", "Levels.0.Field.CellsString"}},
        {"pack line", Get<LevelConfig>(), {"id", "bank_id", "valid_for_use", "data", "data.Colors"}},
        {"saved level",
         Get<SavedLevelConfiguration>(),
         {"LevelConfiguration", "LevelConfiguration.Colors", "CurrentScore", "SavedBanks", "SavedBanks.1",
          "SavedBanks.1.0", "UsedPowerups", "UsedPowerups.Hammer", "GameTime", "LevelStuckCountState",
          "LevelStuckCountState.m_value", "LevelProgressAnalytics.m_progress", "LastInvisibleHand"}},
        {"game configuration",
         Get<GameConfiguration>(),
         {"ScorePerChip", "TargetProgressionWeight", "TimingsMultipliers", "TimingsMultipliers.2",
          "TimingsMultipliers.2.FlipAnimationDuration"}},
        {"generic level", Get<GenericLevelConfiguration>(), {"playon_cost", "scale_brc", "is_hard"}},
        {"solver document",
         solve,
         {"Level", "Level.Field.CellsString", "Generic", "GameConfiguration", "Cells", "Cells.0", "Cells.0.Position",
          "Cells.0.Chips", "Drops", "Drops.0", "Counters", "Counters.LevelScore", "ScoreTable", "ScoreTable.gate",
          "AwakeSleepingTile", "FirstMerge"}},
    };
}

// The smallest valid document of each reader, so a bad value deep inside is reached.
Json Base(const std::string& reader) {
    const Json level = Json::parse(R"({"Id": "1", "Colors": ["a"], "Field": {"CellsString": ["pos:0.0;stack:a",
        "pos:0.1;st:gate"]}, "PredefinedHandBRC": {"1": ["ab"]}, "MaxBlockSize": 3})");
    if (reader == "levels list" || reader == "levels layout")
        return Json{{"Levels", Json::array({level})}};
    if (reader == "pack line")
        return Json{{"id", "p"}, {"data", level}};
    if (reader == "saved level")
        return Json{{"LevelConfiguration", level}, {"SavedBanks", {{"1", {"a"}}}}, {"UsedPowerups", {{"Hammer", 1}}}};
    if (reader == "game configuration")
        return Json{{"TimingsMultipliers", {{"2", {{"FlipAnimationDuration", 1}}}}}};
    if (reader == "solver document")
        return Json{
            {"Level", level}, {"Cells", {{{"Position", {0, 0}}}}}, {"Drops", {{0, 0}}}, {"ScoreTable", {{"gate", 5}}}};
    if (reader == "generic level")
        return Json::object();
    return level;
}

// The slot at a dotted path ("Levels.0.Colors"), made when absent.
Json& At(Json& document, const std::string& path) {
    Json* at = &document;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (at->is_array())
            at = &(*at)[std::stoul(part)];
        else
            at = &(*at)[part];
        if (dot == std::string::npos)
            return *at;
        start = dot + 1;
    }
}

// A wrong-typed value nested 100,000 deep, in every place a reader looks and as the
// whole record, is logged and defaulted (or refused); reading never recurses through it.
TEST(RecordReaders, DeeplyNestedValuesAreDescribedNotWalked) {
    Engine::ScopedLogCapture log;
    for (const bool objects : {false, true}) {
        Json deep = Deep(objects); // moved into each document and back, never copied
        for (const ReaderCase& reader : Readers()) {
            reader.read(deep);
            for (const char* key : reader.keys) {
                SCOPED_TRACE(std::string(reader.name) + " at " + key);
                Json document = Base(reader.name);
                Json& slot = At(document, key);
                slot = std::move(deep);
                reader.read(document);
                deep = std::move(slot);
            }
        }
    }
    EXPECT_TRUE(log->Contains("[[[[...]]]]"));
    EXPECT_TRUE(log->Contains(R"({"k":{"k":{"k":{...}}}})"));
}

// A number beyond float's range read into a float would become an infinity (written
// back as null, and a weight of it makes every score NaN): logged, the default kept.
TEST(RecordReaders, NumbersBeyondFloatRangeKeepTheDefault) {
    struct Case {
        const char* name;
        std::function<bool(const Json&)> keptDefault;
    };
    const Case cases[] = {
        {"GameConfiguration.MovementSolverMergeWeight",
         [](const Json& v) {
             return Json{{"MovementSolverMergeWeight", v}}.get<GameConfiguration>().MovementSolverMergeWeight == 1.0f;
         }},
        {"GameConfiguration.TargetProgressionWeight",
         [](const Json& v) {
             return Json{{"targetprogressionweight", v}}.get<GameConfiguration>().TargetProgressionWeight == 1000.0f;
         }},
        {"MultipliersConfiguration.FlipAnimationDuration",
         [](const Json& v) {
             const auto c =
                 Json{{"TimingsMultipliers", {{"2", {{"FlipAnimationDuration", v}}}}}}.get<GameConfiguration>();
             return c.TimingsMultipliers->at(0).second.FlipAnimationDuration ==
                    MultipliersConfiguration{}.FlipAnimationDuration;
         }},
        {"LevelConfiguration.GameBoardRotation",
         [](const Json& v) {
             return !Json{{"GameBoardRotation", v}}.get<LevelConfiguration>().Settings().GameBoardRotation;
         }},
        {"LevelConfiguration.ScaleBRC",
         [](const Json& v) {
             return !Json{{"ScaleBRC", v}}.get<LevelConfiguration>().Settings().ScaleBRC;
         }},
        {"SavedLevelConfiguration.GameTime",
         [](const Json& v) {
             return Json{{"GameTime", v}}.get<SavedLevelConfiguration>().GameTime == 0.0f;
         }},
        {"GenericLevelConfiguration.scale_brc",
         [](const Json& v) {
             return Json{{"scale_brc", v}}.get<GenericLevelConfiguration>().ScaleBRC() == 0.0f;
         }},
    };
    for (const double number : {1e39, -1e39, std::numeric_limits<double>::infinity()}) {
        for (const auto& c : cases) {
            Engine::ScopedLogCapture log;
            EXPECT_TRUE(c.keptDefault(Json(number))) << c.name << " = " << number;
            EXPECT_TRUE(log->Contains("within float range")) << c.name << " = " << number;
        }
    }
    // The solver's scores stay numbers.
    Json document = Base("solver document");
    document["GameConfiguration"] = Json{{"MovementSolverMergeWeight", 1e39}, {"RevealedBlockWeight", -1e39}};
    Engine::ScopedLogCapture log;
    const Json out = SolverDocument::Solve(document);
    EXPECT_TRUE(std::isfinite(out["ResultScore"].get<double>()));
}

// Keys naming the same number ("1", "01") collapse into one key when written, so they
// are one key when read: the later value in the earlier place, with a warning. Writing
// and reading again then changes nothing.
TEST(RecordReaders, NumberKeysNamingTheSameNumberAreOneKey) {
    struct Case {
        const char* name;
        // The keys read, in order, with the first string of each value.
        std::function<std::vector<std::pair<int, std::string>>(const Json&, bool rewrite)> read;
        const char* json;
        std::vector<std::pair<int, std::string>> expected;
    };
    const auto hands = [](const Json& json, bool rewrite) {
        LevelConfiguration level = json.get<LevelConfiguration>();
        if (rewrite)
            level = Json(level).get<LevelConfiguration>();
        std::vector<std::pair<int, std::string>> keys;
        for (const auto& [brc, stacks] : *level.PredefinedHandBRC())
            keys.emplace_back(brc, stacks.at(0));
        return keys;
    };
    const auto banks = [](const Json& json, bool rewrite) {
        SavedLevelConfiguration saved = json.get<SavedLevelConfiguration>();
        if (rewrite)
            saved = Json(saved).get<SavedLevelConfiguration>();
        std::vector<std::pair<int, std::string>> keys;
        for (const auto& [slot, chips] : saved.SavedBanks)
            keys.emplace_back(slot, ChipText::ToUtf8(chips));
        return keys;
    };
    const auto timings = [](const Json& json, bool rewrite) {
        GameConfiguration c = json.get<GameConfiguration>();
        if (rewrite)
            c = Json(c).get<GameConfiguration>();
        std::vector<std::pair<int, std::string>> keys;
        for (const auto& [count, m] : *c.TimingsMultipliers)
            keys.emplace_back(count, std::to_string(static_cast<int>(m.FlipAnimationDuration)));
        return keys;
    };
    const Case cases[] = {
        {"PredefinedHandBRC",
         hands,
         R"({"PredefinedHandBRC": {"1": ["a"], "2": ["c"], "01": ["b"]}})",
         {{1, "b"}, {2, "c"}}},
        {"PredefinedHandBRC",
         hands,
         R"({"PredefinedHandBRC": {"-1": ["a"], "-01": ["b"], "0": ["c"], "-0": ["d"]}})",
         {{-1, "b"}, {0, "d"}}},
        {"SavedBanks",
         banks,
         R"({"SavedBanks": {"0": ["a"], "00": ["b"], "1": ["c"], "001": ["d"]}})",
         {{0, "b"}, {1, "d"}}},
        {"TimingsMultipliers",
         timings,
         R"({"TimingsMultipliers": {"2": {"FlipAnimationDuration": 1}, "02": {"FlipAnimationDuration": 5}}})",
         {{2, "5"}}},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture log;
        const Json json = Json::parse(c.json);
        EXPECT_EQ(c.read(json, false), c.expected) << c.json;
        EXPECT_TRUE(log->Contains("names the number")) << c.json;
        EXPECT_EQ(c.read(json, true), c.expected) << c.json;
    }
}

// Texts read through the shared parser refuse such nesting before building anything.
TEST(RecordReaders, DeeplyNestedTextIsRefusedWithItsPosition) {
    const std::string text = std::string(R"({"Levels": )").append(Depth, '[').append(Depth, ']').append("}");
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(LevelsConfiguration::Create(text));
    EXPECT_TRUE(log->Contains("line 1, column 523: arrays and objects nest deeper than 512 levels"));
}

} // namespace
} // namespace Client::Runtime
