/*
 * Checks that the editable layout record and the level record are interchangeable, directly and
 * through JSON. A set of sample texts goes through both records in either direction, by copy and
 * by move, and is compared as JSON and by which settings are present. The later tests cover what a
 * layout writes and keeps when keys are missing, and how pack lines and level lists wrap a layout.
 */
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/LevelConfig.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelsLayoutConfig.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

// Keys that are written only when their setting is present; other members appear even when null or
// zero.
const char* const OptionalKeys[] = {"GameBoardRotation", "CurrencyReward", "MaxBlockSize", "PlayOnCost",
                                    "CurrencyRewardMultiplier", "IsHard", "TrophyCount", "ScaleBRC"};

struct LevelText {
    const char* name;
    const char* json;
};

// Each text spells out Id, ContentHash and PredefinedHandBRC, if only as null, because a new
// layout starts them as empty strings and an empty map. A text added here without them could fail
// the comparison for that reason alone.
const LevelText LevelTexts[] = {
    {"every member and setting", R"({
        "Id": "level_3", "BankId": 7, "ContentHash": "f00d", "Colors": ["a", "b", "c"],
        "Field": {"CellsString": ["pos:0.0;stack:ab", "pos:1.0;w:2;pb:1", "pos:-1.4;sp:10;rv:True"]},
        "PredefinedHandBRC": {"0": ["ab", "c", ""], "3": ["aa"]},
        "TargetScore": 500, "TargetWoodPlanks": 2, "TargetCoins": 3, "TargetGems": 4, "TargetHeartGems": 5,
        "TargetStarGems": 6, "TargetEggs": 7, "TargetEggsBrown": 8, "TargetSleepingTile": 9,
        "InvisibleHand": "easy", "BankStackInjection": "gems",
        "GameBoardRotation": 30.5, "CurrencyReward": 20, "MaxBlockSize": 8, "PlayOnCost": 900,
        "CurrencyRewardMultiplier": 2, "IsHard": false, "TrophyCount": 4, "ScaleBRC": 1.25})"},
    {"no optional settings", R"({
        "Id": "level_4", "BankId": 1, "ContentHash": "", "Colors": ["d"],
        "Field": {"CellsString": ["pos:2.1;m:3"]}, "PredefinedHandBRC": {},
        "TargetScore": 100, "InvisibleHand": "easy", "BankStackInjection": null})"},
    {"nulls where the record allows them", R"({
        "Id": null, "ContentHash": null, "Colors": [], "Field": null, "PredefinedHandBRC": null,
        "InvisibleHand": null, "BankStackInjection": null, "IsHard": true, "ScaleBRC": 0.5})"},
    {"an empty field", R"({"Id": "e", "ContentHash": "h", "PredefinedHandBRC": {}, "Field": {"CellsString": []},
        "MaxBlockSize": 3})"},
};

// Both records read every text alike, write the same JSON, and each reads the other's text.
// (Texts that leave keys out are read differently by design: see MissingKeysKeepTheNewRecordsValues.)
TEST(LevelLayoutConfigJson, LayoutAndLevelRecordReadEachOthersText) {
    for (const auto& text : LevelTexts) {
        SCOPED_TRACE(text.name);
        const Json source = Json::parse(text.json);
        const LevelConfiguration level = source.get<LevelConfiguration>();
        const LevelLayoutConfig layout = source.get<LevelLayoutConfig>();
        const Json fromLevel = level;
        const Json fromLayout = layout;
        // An ordered_json object compares its keys in sequence, so both records must also write
        // their keys in the same order.
        EXPECT_EQ(fromLayout, fromLevel);

        // Crosses over: the level record reads what the layout wrote, and further down the layout
        // reads what the level wrote.
        const LevelConfiguration levelFromLayout = fromLayout.get<LevelConfiguration>();
        EXPECT_EQ(Json(levelFromLayout), fromLevel);
        EXPECT_EQ(levelFromLayout.Settings(), level.Settings()); // presence of each setting too
        if (level.Field()) { // a level without a field matches nothing, not even itself
            EXPECT_TRUE(LevelConfigurationExtensions::IsEqual(level, levelFromLayout));
        }

        const LevelLayoutConfig layoutFromLevel = fromLevel.get<LevelLayoutConfig>();
        EXPECT_EQ(Json(layoutFromLevel), fromLevel);
        // The layout inherits the optional settings, so the cast picks out just that part for
        // comparison with the level's own.
        EXPECT_EQ(static_cast<const OverrideLevelConfiguration::Values&>(layoutFromLevel), level.Settings());

        // Member by member, as the levels file is written.
        EXPECT_EQ(Json(LevelLayoutConfig(level)), fromLevel);

        // The moving conversions give the same records as the copying ones.
        LevelConfiguration spent = level;
        // Only the copy is moved from; the original level is still needed for the comparisons that
        // follow.
        const LevelLayoutConfig movedIn(std::move(spent));
        EXPECT_EQ(Json(movedIn), fromLevel);
        EXPECT_EQ(static_cast<const OverrideLevelConfiguration::Values&>(movedIn), level.Settings());
        LevelLayoutConfig spentLayout = layout;
        // The call on an rvalue picks the overload that may take the members over, so the layout
        // isn't used after this.
        const LevelConfiguration movedOut = std::move(spentLayout).ToLevelConfiguration();
        EXPECT_EQ(Json(movedOut), fromLevel);
        EXPECT_EQ(movedOut.Settings(), level.Settings());
        // Guarded as above, since IsEqual is false for levels without a field.
        if (level.Field()) {
            EXPECT_TRUE(LevelConfigurationExtensions::IsEqual(level, movedOut));
        }
    }
}

TEST(LevelLayoutConfigJson, AnEditedLayoutReadsAsThatLevel) {
    LevelLayoutConfig layout;
    layout.Id = "edited";
    layout.BankId = 5;
    layout.Colors = {u'a', u'e'};
    // The strings are parsed while the field is built: chb:True marks the first cell and s:40 sets
    // the score that unlocks the second, as checked below.
    layout.Field.emplace(std::vector<std::string>{"pos:0.0;stack:ea;chb:True", "pos:0.1;s:40"});
    layout.PredefinedHandBRC = LevelConfiguration::PredefinedHands{{2, {"ae"}}};
    layout.TargetEggsBrown = 1;
    layout.InvisibleHand = "hard";
    layout.MaxBlockSize = 6;
    // Assigning false makes the setting present. It must survive the trip as a false that was
    // given, or a later fill from generic values could replace it.
    layout.IsHard = false;

    const LevelConfiguration level = Json(layout).get<LevelConfiguration>();
    EXPECT_EQ(level.Id(), "edited");
    EXPECT_EQ(level.BankId(), 5);
    // Never assigned above, so the layout's starting empty string is what arrives, not null.
    EXPECT_EQ(level.ContentHash(), "");
    EXPECT_EQ(level.Colors(), (std::vector<Chip>{u'a', u'e'}));
    ASSERT_TRUE(level.Field());
    EXPECT_TRUE(level.Field()->Cells()[0].IsChickenBrownOccupies);
    EXPECT_EQ(level.Field()->Cells()[1].ScoreToUnlock, 40);
    EXPECT_EQ(level.PredefinedHandBRC(), layout.PredefinedHandBRC);
    EXPECT_EQ(level.TargetEggsBrown(), 1);
    EXPECT_EQ(level.InvisibleHand(), "hard");
    EXPECT_EQ(level.Settings().MaxBlockSize, 6);
    EXPECT_EQ(level.Settings().IsHard, false); // present though false
    EXPECT_FALSE(level.Settings().PlayOnCost.has_value());
    EXPECT_FLOAT_EQ(level.ScaleBRC(), 1.0f);
}

TEST(LevelLayoutConfigJson, ANewLayoutWritesNoOptionalSettings) {
    // Three kinds of nothing are told apart: optional settings leave no key at all, Field and
    // InvisibleHand write null, and the texts, colours and hands write empty values.
    const Json written = LevelLayoutConfig();
    for (const char* key : OptionalKeys) EXPECT_FALSE(written.contains(key)) << key;
    EXPECT_EQ(written["Id"], "");
    EXPECT_EQ(written["ContentHash"], "");
    EXPECT_EQ(written["Colors"], Json::array());
    EXPECT_TRUE(written["Field"].is_null());
    EXPECT_EQ(written["PredefinedHandBRC"], Json::object());
    EXPECT_EQ(written["TargetScore"], 0);
    EXPECT_TRUE(written["InvisibleHand"].is_null());

    LevelLayoutConfig some;
    some.ScaleBRC = 2.0f;
    const Json one = some;
    // Setting one value brings out its key and no other. The string_view makes this a comparison
    // of characters; two plain pointers would compare addresses.
    for (const char* key : OptionalKeys) EXPECT_EQ(one.contains(key), std::string_view(key) == "ScaleBRC") << key;
}

// A key the text leaves out keeps the new layout's value; a null one clears it.
TEST(LevelLayoutConfigJson, MissingKeysKeepTheNewRecordsValues) {
    const LevelLayoutConfig empty = Json::object().get<LevelLayoutConfig>();
    EXPECT_EQ(empty.Id, "");
    EXPECT_EQ(empty.ContentHash, "");
    ASSERT_TRUE(empty.PredefinedHandBRC);
    EXPECT_TRUE(empty.PredefinedHandBRC->empty());
    EXPECT_FALSE(empty.Field);

    // The lower-case "id" shows that keys match without regard to case here too.
    const LevelLayoutConfig nulls =
        Json::parse(R"({"id": null, "ContentHash": null, "PredefinedHandBRC": null})").get<LevelLayoutConfig>();
    EXPECT_FALSE(nulls.Id);
    EXPECT_FALSE(nulls.ContentHash);
    EXPECT_FALSE(nulls.PredefinedHandBRC);
}

TEST(LevelLayoutConfigJson, BadInputIsLoggedOrRefusedAsTheLevelRecordIs) {
    Engine::ScopedLogCapture log;
    // A wrong type is not converted: "lots" leaves the score at 0, the number 5 is dropped from
    // the colours, and 1 is not taken for true.
    const LevelLayoutConfig layout = Json::parse(R"({"TargetScore": "lots", "Colors": ["a", 5], "IsHard": 1})")
                                         .get<LevelLayoutConfig>();
    EXPECT_EQ(layout.TargetScore, 0);
    EXPECT_EQ(layout.Colors, std::vector<Chip>{u'a'});
    // This tests the optional itself, so it means the setting is absent, not that it holds false.
    EXPECT_FALSE(layout.IsHard);
    EXPECT_TRUE(log->Contains("TargetScore"));
    EXPECT_TRUE(log->Contains("IsHard"));

    // Faults in structure throw instead of being defaulted: a record that is no object, and a cell
    // whose position has only one coordinate.
    EXPECT_THROW(Json::array().get<LevelLayoutConfig>(), Engine::FormatError);
    EXPECT_THROW(Json::parse(R"({"Field": {"CellsString": ["pos:1"]}})").get<LevelLayoutConfig>(), Engine::FormatError);
}

TEST(LevelConfigJson, APackLineBecomesItsLevelRecord) {
    // The line and its body disagree on purpose in id, bank and hash, so the checks below show
    // which of them wins.
    const Json line = Json::parse(R"({
        "id": "entry-17", "bank_id": 12, "name": "Seventeen", "content_hash": "line-hash",
        "valid_for_use": true, "position": 16,
        "data": {"Id": "level_17", "BankId": 3, "ContentHash": "body-hash", "Colors": ["a", "b"],
                 "Field": {"CellsString": ["pos:0.0", "pos:0.1;stack:ba"]}, "TargetScore": 250,
                 "InvisibleHand": "medium", "MaxBlockSize": 4, "IsHard": true}})");
    const LevelConfig read = line.get<LevelConfig>();
    EXPECT_EQ(read.Id, "entry-17");
    EXPECT_EQ(read.Name, "Seventeen");
    EXPECT_TRUE(read.IsValid);
    EXPECT_EQ(read.Position, 16);
    // Writing and reading again loses nothing that the record itself holds.
    EXPECT_EQ(Json(Json(read).get<LevelConfig>()), Json(read));

    const LevelConfiguration level = read.ToLevelConfiguration();
    EXPECT_EQ(level.Id(), "level_17");        // from the body
    // The line's 12 replaces the body's 3, and the line's hash replaces the body's in the same
    // way, while the id stays the body's.
    EXPECT_EQ(level.BankId(), 12);            // from the line
    EXPECT_EQ(level.ContentHash(), "line-hash");
    EXPECT_EQ(level.Colors(), (std::vector<Chip>{u'a', u'b'}));
    EXPECT_EQ(level.Field()->CellsString().size(), 2u);
    EXPECT_EQ(level.TargetScore(), 250);
    EXPECT_EQ(level.Settings().MaxBlockSize, 4);
    EXPECT_EQ(level.Settings().IsHard, true);
    // Settings the body leaves out stay absent, ready to be filled from generic values later.
    EXPECT_FALSE(level.Settings().CurrencyReward.has_value());
    ASSERT_TRUE(level.PredefinedHandBRC()); // the body's empty map
    EXPECT_TRUE(level.PredefinedHandBRC()->empty());

    LevelConfig spent = read; // the moving form, as a rebuild takes each line
    const LevelConfiguration moved = std::move(spent).ToLevelConfiguration();
    // The moved result is compared with the copied one as JSON, by the presence of settings and by
    // IsEqual, so a member forgotten in one conversion shows up.
    EXPECT_EQ(Json(moved), Json(level));
    EXPECT_EQ(moved.Settings(), level.Settings());
    EXPECT_TRUE(LevelConfigurationExtensions::IsEqual(moved, level));
}

TEST(LevelConfigJson, ANewLineHasAnEmptyLayoutAndABadBodyIsRefused) {
    const Json written = LevelConfig();
    EXPECT_EQ(written["data"], Json(LevelLayoutConfig()));
    // A null body counts as a missing one: the line keeps its new layout, whose id is the empty
    // string.
    EXPECT_EQ(Json::parse(R"({"data": null})").get<LevelConfig>().LayoutConfig.Id, "");

    // Caught by hand because the message matters as well as the type: it has to name the line's
    // id, or a bad body in a long pack couldn't be traced.
    try {
        (void)Json::parse(R"({"id": "entry-9", "data": {"Field": {"CellsString": [";"]}}})").get<LevelConfig>();
        ADD_FAILURE() << "a bad cell string was accepted";
    } catch (const Engine::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("entry-9"), std::string::npos) << error.what();
    }
    // A line that is a plain string and not an object is refused with the same error.
    EXPECT_THROW(Json("line").get<LevelConfig>(), Engine::FormatError);
}

TEST(LevelsLayoutConfigJson, WritesAndReadsTheLevelsList) {
    LevelsLayoutConfig levels;
    // The same sample texts go in, so the list also carries null members, absent settings and an
    // empty field through its round trip.
    for (const auto& text : LevelTexts) levels.Levels.push_back(Json::parse(text.json).get<LevelLayoutConfig>());
    const Json written = levels;
    ASSERT_TRUE(written["Levels"].is_array());
    EXPECT_EQ(written["Levels"].size(), std::size(LevelTexts));
    EXPECT_EQ(Json(written.get<LevelsLayoutConfig>()), written);

    Engine::ScopedLogCapture log;
    // A null list reads as an empty one instead of throwing.
    EXPECT_TRUE(Json::parse(R"({"Levels": null})").get<LevelsLayoutConfig>().Levels.empty());
    // The null element is skipped and logged, which leaves one level of two; indexes after such a
    // gap therefore shift down.
    EXPECT_EQ(Json::parse(R"({"Levels": [null, {"Id": "x"}]})").get<LevelsLayoutConfig>().Levels.size(), 1u);
    EXPECT_TRUE(log->Contains("null level"));
}

} // namespace
} // namespace Client::Runtime
