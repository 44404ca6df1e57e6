/*
 * Checks reading, writing, completing and comparing level records, and the defaults of the game
 * configuration. Most level tests start from one JSON record, edit a copy and read it again.
 * Optional settings stay absent until UpdateFrom fills them from the generic values, so the tests
 * tell an absent setting from one that holds a default. Bad scalar values are logged and
 * defaulted, while a bad cell string refuses the whole level.
 */
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfigurationExtension.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

// The base record for the level tests. It is parsed anew at each call, so a test may edit its copy
// freely. Of the optional settings only MaxBlockSize and ScaleBRC are present, which the tests of
// absence and filling rely on.
Json LevelJson() {
    return Json::parse(R"({
        "Id": "level_12", "BankId": 4, "ContentHash": "abc",
        "Colors": ["a", "b", "c"],
        "Field": {"CellsString": ["pos:0.0;stack:ab", "pos:0.1;w:2", "pos:1.0;m:3"]},
        "PredefinedHandBRC": {"0": ["ab", "c"], "2": ["aa"]},
        "TargetScore": 300, "TargetWoodPlanks": 2, "TargetCoins": 1, "TargetGems": 0,
        "TargetHeartGems": 0, "TargetStarGems": 0, "TargetEggs": 0, "TargetEggsBrown": 0, "TargetSleepingTile": 0,
        "InvisibleHand": "easy", "BankStackInjection": "gems",
        "MaxBlockSize": 5, "ScaleBRC": 1.5
    })");
}

LevelConfiguration Read(const Json& json) { return json.get<LevelConfiguration>(); }

TEST(LevelConfigurationJson, ReadsTheRecordAndWritesItBack) {
    const LevelConfiguration level = Read(LevelJson());
    EXPECT_EQ(level.Id(), "level_12");
    EXPECT_EQ(level.BankId(), 4);
    EXPECT_EQ(level.Colors(), (std::vector<Chip>{u'a', u'b', u'c'}));
    ASSERT_TRUE(level.Field());
    ASSERT_EQ(level.Field()->Cells().size(), 3u);
    // Cells keep the order of their strings, so index 1 is "pos:0.1;w:2", whose w part gives the 2
    // planks.
    EXPECT_EQ(level.Field()->Cells()[1].WoodPlanks, 2);
    ASSERT_TRUE(level.PredefinedHandBRC());
    // at(1) is a position in a list of pairs, not a lookup by hand number: keys "0" and "2" become
    // two pairs, and the second one is hand 2.
    EXPECT_EQ(level.PredefinedHandBRC()->at(1), (std::pair<int, std::vector<std::string>>{2, {"aa"}}));
    EXPECT_EQ(level.TargetScore(), 300);
    EXPECT_EQ(level.InvisibleHand(), "easy");
    EXPECT_EQ(level.MaxBlockSize(), 5);
    EXPECT_FLOAT_EQ(level.ScaleBRC(), 1.5f);
    EXPECT_FALSE(level.Settings().PlayOnCost.has_value());

    const Json written = level;
    // The cell strings are written back as they were read, character for character.
    EXPECT_EQ(written["Field"]["CellsString"], LevelJson()["Field"]["CellsString"]);
    EXPECT_FALSE(written.contains("PlayOnCost")); // absent settings are not written
    EXPECT_TRUE(written.contains("MaxBlockSize"));
    const LevelConfiguration again = Read(written);
    // Settings are compared as optionals, so a setting that turned from absent to a default would
    // fail here.
    EXPECT_EQ(again.Settings(), level.Settings());
    EXPECT_EQ(again.Field()->CellsString(), level.Field()->CellsString());
    EXPECT_EQ(again.PredefinedHandBRC(), level.PredefinedHandBRC());
}

TEST(LevelConfigurationJson, KeysMatchWithoutCaseAndBadValuesAreLoggedAndDefaulted) {
    Engine::ScopedLogCapture log;
    // Several faults share one record to show that none of them stops the rest from being read.
    // "bb" and 3 are not single characters and drop out of the colours, and the hand key "one" is
    // not a number, so only hand 3 remains.
    const LevelConfiguration level = Read(Json::parse(R"({
        "id": "x", "targetscore": 50, "TargetCoins": "many", "Colors": ["a", "bb", 3],
        "PredefinedHandBRC": {"one": ["a"], "3": ["b"]}, "Unknown": 1
    })"));
    EXPECT_EQ(level.Id(), "x");
    EXPECT_EQ(level.TargetScore(), 50);
    EXPECT_EQ(level.TargetCoins(), 0);
    EXPECT_EQ(level.Colors(), std::vector<Chip>{u'a'});
    ASSERT_TRUE(level.PredefinedHandBRC());
    EXPECT_EQ(level.PredefinedHandBRC()->size(), 1u);
    EXPECT_FALSE(level.Field());
    EXPECT_FLOAT_EQ(level.ScaleBRC(), 1.0f); // absent reads 1.0
    EXPECT_TRUE(log->Contains("TargetCoins"));
    EXPECT_TRUE(log->Contains("\"one\""));
    EXPECT_GE(log->Count(Engine::LogLevel::Warning), 3u);
}

TEST(LevelConfigurationJson, ABadCellStringMeansNoLevel) {
    Json json = LevelJson();
    // The trailing semicolon leaves an empty part, which is a format error. A cell can't be
    // defaulted the way a number is, so the exception leaves the read.
    json["Field"]["CellsString"][1] = "pos:0.1;";
    EXPECT_THROW(Read(json), Engine::FormatError);
    Engine::ScopedLogCapture log;
    // The Try form turns the same exception into an empty result and logs the level's id, so that
    // the faulty level can be found.
    EXPECT_FALSE(TryReadLevelConfiguration(json).has_value());
    EXPECT_TRUE(log->Contains("level_12"));
    EXPECT_FALSE(TryReadLevelConfiguration(Json::array()).has_value());
}

TEST(LevelConfiguration, UpdateFromFillsOnlyAbsentSettings) {
    LevelConfiguration level = Read(LevelJson());
    // In order the arguments are play-on cost, block size, currency reward, board rotation, reward
    // multiplier, scale, hard flag and trophy count. The block size 4 and scale 0.5 differ from
    // the level's 5 and 1.5, which shows whose value was kept.
    const GenericLevelConfiguration generic(900, 4, 50, 30.0f, 2, 0.5f, true, 7);
    OverrideLevelConfigurationExtension::UpdateFrom(level, generic);
    EXPECT_EQ(level.MaxBlockSize(), 5);        // present: kept
    EXPECT_FLOAT_EQ(level.ScaleBRC(), 1.5f);   // present: kept
    EXPECT_EQ(level.PlayOnCost(), 900);
    EXPECT_EQ(level.CurrencyReward(), 50);
    EXPECT_FLOAT_EQ(level.GameBoardRotation(), 30.0f);
    EXPECT_EQ(level.CurrencyRewardMultiplier(), 2);
    EXPECT_TRUE(level.IsHard());
    EXPECT_EQ(level.TrophyCount(), 7);
    // After the fill no setting is left absent, so the getters no longer fall back to their own
    // defaults.
    const auto& v = level.Settings();
    EXPECT_TRUE(v.GameBoardRotation && v.CurrencyReward && v.MaxBlockSize && v.PlayOnCost &&
                v.CurrencyRewardMultiplier && v.IsHard && v.TrophyCount && v.ScaleBRC);

    Json noScale = LevelJson();
    noScale.erase("ScaleBRC");
    LevelConfiguration other = Read(noScale);
    EXPECT_FLOAT_EQ(other.ScaleBRC(), 1.0f);
    // The getter already answers 1.0 for the absent scale, yet the generic 0.5 still goes in:
    // filling is decided by presence, not by the value the getter gives.
    OverrideLevelConfigurationExtension::UpdateFrom(other, generic);
    EXPECT_FLOAT_EQ(other.ScaleBRC(), 0.5f);
}

// A block size below 1 would make the merge search endless.
TEST(LevelConfiguration, BlockSizeBelowOneTakesTheGenericValueThenOne) {
    Engine::ScopedLogCapture log;
    Json json = LevelJson();
    json["MaxBlockSize"] = 0;
    LevelConfiguration level = Read(json);
    // The 0 is logged and dropped to absent rather than stored, which is what lets the generic 4
    // take its place below.
    EXPECT_FALSE(level.Settings().MaxBlockSize.has_value());
    EXPECT_TRUE(log->Contains("MaxBlockSize 0"));
    OverrideLevelConfigurationExtension::UpdateFrom(level, GenericLevelConfiguration(0, 4, 0, 0, 0, 1, false, 0));
    EXPECT_EQ(level.MaxBlockSize(), 4);

    json["MaxBlockSize"] = -2;
    LevelConfiguration worse = Read(json);
    // Both sources fail here: -2 is dropped on reading and the generic 0 is refused too, so 1 is
    // the last resort.
    OverrideLevelConfigurationExtension::UpdateFrom(worse, GenericLevelConfiguration(0, 0, 0, 0, 0, 1, false, 0));
    EXPECT_EQ(worse.MaxBlockSize(), 1);
    EXPECT_TRUE(log->Contains("generic max_block_size 0"));
}

TEST(LevelConfiguration, IsEqualComparesWhatASavedLevelMustShare) {
    const Json base = LevelJson();
    const LevelConfiguration saved = Read(base);
    // A missing level to compare with is unequal, not an error.
    EXPECT_FALSE(LevelConfigurationExtensions::IsEqual(saved, nullptr));
    EXPECT_TRUE(LevelConfigurationExtensions::IsEqual(saved, saved));

    struct Case {
        const char* change;
        std::function<void(Json&)> edit;
        // The expected answer when the edited record is compared with the untouched one.
        bool equal;
    };
    // Equal means the same id, colours, fixed hands, score and wood targets, hand name, settings
    // other than rotation, and cell positions, with order counting in the lists. Coin target, cell
    // contents, bank, hash and injection may differ. The scale has a tolerance: 1.5005 against 1.5
    // is off by 0.0005 and passes, 1.51 does not. An absent PlayOnCost equals 0 because the
    // effective values are compared, not their presence.
    const Case cases[] = {
        {"other coin target", [](Json& j) { j["TargetCoins"] = 9; }, true},
        {"other cell contents", [](Json& j) { j["Field"]["CellsString"][0] = "pos:0.0;stack:ccc;m:1"; }, true},
        {"other bank, hash, injection, rotation",
         [](Json& j) { j["BankId"] = 1; j["ContentHash"] = "z"; j["BankStackInjection"] = "none"; j["GameBoardRotation"] = 90; },
         true},
        {"ScaleBRC within 0.001", [](Json& j) { j["ScaleBRC"] = 1.5005; }, true},
        {"absent PlayOnCost against 0", [](Json& j) { j["PlayOnCost"] = 0; }, true},
        {"other id", [](Json& j) { j["Id"] = "level_13"; }, false},
        {"no id", [](Json& j) { j.erase("Id"); }, false},
        {"other colours", [](Json& j) { j["Colors"] = Json::array({"a", "c", "b"}); }, false},
        {"no fixed hands", [](Json& j) { j["PredefinedHandBRC"] = nullptr; }, false},
        {"fixed hands in another order", [](Json& j) { j["PredefinedHandBRC"] = Json::parse(R"({"2": ["aa"], "0": ["ab", "c"]})"); }, false},
        {"other score target", [](Json& j) { j["TargetScore"] = 301; }, false},
        {"other wood target", [](Json& j) { j["TargetWoodPlanks"] = 3; }, false},
        {"other hand name", [](Json& j) { j["InvisibleHand"] = "hard"; }, false},
        {"ScaleBRC off by 0.01", [](Json& j) { j["ScaleBRC"] = 1.51; }, false},
        {"other block size", [](Json& j) { j["MaxBlockSize"] = 6; }, false},
        {"hard", [](Json& j) { j["IsHard"] = true; }, false},
        {"a cell moved", [](Json& j) { j["Field"]["CellsString"][2] = "pos:1.1;m:3"; }, false},
        {"two cells swapped",
         [](Json& j) { std::swap(j["Field"]["CellsString"][0], j["Field"]["CellsString"][1]); }, false},
        {"a cell fewer", [](Json& j) { j["Field"]["CellsString"].erase(2); }, false},
        {"no field", [](Json& j) { j.erase("Field"); }, false},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one edit from leaking into the next.
        Json json = base;
        c.edit(json);
        EXPECT_EQ(LevelConfigurationExtensions::IsEqual(saved, Read(json)), c.equal) << c.change;
    }
}

TEST(LevelConfiguration, ColourCopyKeepsEverythingElse) {
    const LevelConfiguration level = Read(LevelJson());
    // This constructor takes over everything but the colours, including which settings are absent.
    const LevelConfiguration recoloured(level, {u'x', u'y'});
    EXPECT_EQ(recoloured.Colors(), (std::vector<Chip>{u'x', u'y'}));
    EXPECT_EQ(recoloured.Settings(), level.Settings());
    EXPECT_EQ(recoloured.Field()->CellsString(), level.Field()->CellsString());
}

TEST(GameConfigurationJson, DefaultsAndTheThresholdStepCheck) {
    // An empty object reads without error and shows the defaults that apply to missing keys.
    const GameConfiguration defaults = Json::object().get<GameConfiguration>();
    EXPECT_EQ(defaults.MergeDepthThresholdStep, 3);
    EXPECT_FLOAT_EQ(defaults.TargetProgressionWeight, 1000.0f);
    EXPECT_FLOAT_EQ(defaults.MovementSolverTilesWeight, 10.0f);

    Engine::ScopedLogCapture log;
    // The step 0 is refused and replaced by the default 3 with a log entry. Of the multipliers,
    // "1" is kept, while "x" is not a number and is dropped, leaving one pair.
    const GameConfiguration read = Json::parse(R"({"scoreperchip": 5, "MergeDepthThresholdStep": 0,
        "TimingsMultipliers": {"1": {"FlipAnimationDuration": 0.5}, "x": {}}})").get<GameConfiguration>();
    EXPECT_EQ(read.ScorePerChip, 5);
    EXPECT_EQ(read.MergeDepthThresholdStep, 3);
    EXPECT_TRUE(log->Contains("MergeDepthThresholdStep 0"));
    ASSERT_TRUE(read.TimingsMultipliers);
    ASSERT_EQ(read.TimingsMultipliers->size(), 1u);
    EXPECT_FLOAT_EQ(read.TimingsMultipliers->front().second.FlipAnimationDuration, 0.5f);
    // The multipliers are written with keys that read back to the same numbers.
    const GameConfiguration back = Json(read).get<GameConfiguration>();
    EXPECT_EQ(back.TimingsMultipliers, read.TimingsMultipliers);
}

TEST(GameConfigurationJson, MergeSearchCallBudget) {
    struct Case {
        const char* text;
        int budget;
        bool warned;
    };
    // An absent budget takes 4000000 silently, while 0 and -3 take it with a warning, so only a
    // value that was given and refused is reported.
    for (const Case c : {Case{"{}", 4000000, false}, Case{R"({"mergesearchcallbudget": 5000})", 5000, false},
                         Case{R"({"MergeSearchCallBudget": 0})", 4000000, true},
                         Case{R"({"MergeSearchCallBudget": -3})", 4000000, true}}) {
        // A capture per case, so a warning from an earlier text can't satisfy a later check.
        Engine::ScopedLogCapture log;
        const GameConfiguration read = Json::parse(c.text).get<GameConfiguration>();
        EXPECT_EQ(read.MergeSearchCallBudget, c.budget) << c.text;
        EXPECT_EQ(log->Contains("MergeSearchCallBudget"), c.warned) << c.text;
        // What gets written is the budget in use, not the refused one, so reading it back gives
        // the same number.
        EXPECT_EQ(Json(read).get<GameConfiguration>().MergeSearchCallBudget, c.budget) << c.text;
    }
}

} // namespace
} // namespace Client::Runtime
