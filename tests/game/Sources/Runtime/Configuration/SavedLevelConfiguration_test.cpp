/*
 * These tests check how a saved game record is turned into JSON and back, and what survives when
 * the JSON is damaged. Level builds a small level, Full puts it into a record with its members
 * filled, and ExpectSame compares two such records member by member. The tests then pin the key
 * order, the round trip through text, matching of keys in another case, the optional trackers and
 * the recovery from bad values. Nothing is shared between the tests, since the helpers build new
 * objects on each call.
 */
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;
using Saved = SavedLevelConfiguration;

// Each call parses the text again and returns a separate object. Two results are therefore equal
// in content but not in address, and have to be compared by value.
std::shared_ptr<const LevelConfiguration> Level() {
    return std::make_shared<const LevelConfiguration>(Json::parse(R"({
        "Id": "level_21", "BankId": 3, "ContentHash": "c", "Colors": ["a", "b"],
        "Field": {"CellsString": ["pos:0.0;stack:ab;w:1", "pos:-1.4;m:2"]}, "PredefinedHandBRC": {"1": ["ab"]},
        "TargetScore": 400, "TargetWoodPlanks": 1, "InvisibleHand": "easy",
        "GameBoardRotation": 0, "CurrencyReward": 10, "MaxBlockSize": 6, "PlayOnCost": 900,
        "CurrencyRewardMultiplier": 2, "IsHard": false, "TrophyCount": 3, "ScaleBRC": 1})").get<LevelConfiguration>());
}

// Every number distinct, so a value read into the wrong member shows.
Saved Full() {
    // A new member needs a value here, a line in ExpectSame and a key in WritesEveryKeyInOrder.
    // Without the line in ExpectSame, a value lost in the round trip would go unnoticed there.
    Saved s;
    s.LevelConfiguration = Level();
    s.CurrentScore = 101;
    s.CurrentCollectCoins = 102;
    s.CurrentCollectGems = 103;
    s.CurrentCollectHeartGems = 104;
    s.CurrentCollectStarGems = 105;
    s.CurrentCollectSleepingTile = 106;
    s.ScoreAddition = 107;
    s.RemovedWoodenPlanks = 108;
    s.CurrentCollectEggs = 109;
    s.CurrentCollectEggsBrown = 110;
    s.RemovedWoodAddition = 111;
    s.EggAddition = 112;
    s.EggBrownAddition = 113;
    s.SleepingTileAddition = 114;
    s.GoldenCoinsAddition = 115;
    s.GemsAddition = 116;
    s.HeartGemsAddition = 117;
    s.StarGemsAddition = 118;
    s.CurrentMovesNum = 119;
    s.BRCValue = 120;
    // Slot 1 is empty on purpose: it has to come back as an existing slot with no characters, not
    // vanish. The characters are 16-bit units here and one-letter strings in the JSON.
    s.SavedBanks = {{0, {u'a', u'b', u'x'}}, {1, {}}, {2, {u'0'}}};
    s.OverrideNextHand = "rescue";
    s.UsedPowerups = {{"Hammer", 1}, {"Shuffle", 0}, {"Hand", 2}};
    s.UsedUnlockRv = 121;
    s.UsedRevive = 122;
    s.UsedPlayOn = 123;
    // 65.5 and the 37.5 below have exact binary forms, so going through decimal text can't change
    // them.
    s.GameTime = 65.5f;
    s.InitWoodenPlanks = {{"0.0", 1}, {"-1.4", 0}};
    // The values are given by position, so the order of the members matters: 2 is Value, 31 the
    // moves, 32 the chips, and so on up to 39 for the sleeping tiles. Reordering the struct would
    // shift them without a compile error.
    s.LevelStuckCountState = Saved::LevelStuckCountData{2, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    s.AlarmCountState = Saved::AlarmCountData{4, 41};
    // The two -1 entries equal the start value of a goal member that is absent from the JSON, so a
    // written -1 and a missing key read the same.
    s.LevelProgressAnalytics = Saved::LevelProgressAnalyticsData{37.5f, 5, 9, -1, -1};
    s.LastInvisibleHand = "Predefined";
    return s;
}

// Comparing member by member makes a failure name the member that differs. The EXPECT checks let
// the rest run, so one call reports all differences up to the level check.
void ExpectSame(const Saved& a, const Saved& b) {
    EXPECT_EQ(a.CurrentScore, b.CurrentScore);
    EXPECT_EQ(a.CurrentCollectCoins, b.CurrentCollectCoins);
    EXPECT_EQ(a.CurrentCollectGems, b.CurrentCollectGems);
    EXPECT_EQ(a.CurrentCollectHeartGems, b.CurrentCollectHeartGems);
    EXPECT_EQ(a.CurrentCollectStarGems, b.CurrentCollectStarGems);
    EXPECT_EQ(a.CurrentCollectSleepingTile, b.CurrentCollectSleepingTile);
    EXPECT_EQ(a.ScoreAddition, b.ScoreAddition);
    EXPECT_EQ(a.RemovedWoodenPlanks, b.RemovedWoodenPlanks);
    EXPECT_EQ(a.CurrentCollectEggs, b.CurrentCollectEggs);
    EXPECT_EQ(a.CurrentCollectEggsBrown, b.CurrentCollectEggsBrown);
    EXPECT_EQ(a.RemovedWoodAddition, b.RemovedWoodAddition);
    EXPECT_EQ(a.EggAddition, b.EggAddition);
    EXPECT_EQ(a.EggBrownAddition, b.EggBrownAddition);
    EXPECT_EQ(a.SleepingTileAddition, b.SleepingTileAddition);
    EXPECT_EQ(a.GoldenCoinsAddition, b.GoldenCoinsAddition);
    EXPECT_EQ(a.GemsAddition, b.GemsAddition);
    EXPECT_EQ(a.HeartGemsAddition, b.HeartGemsAddition);
    EXPECT_EQ(a.StarGemsAddition, b.StarGemsAddition);
    EXPECT_EQ(a.CurrentMovesNum, b.CurrentMovesNum);
    EXPECT_EQ(a.BRCValue, b.BRCValue);
    EXPECT_EQ(a.SavedBanks, b.SavedBanks);
    EXPECT_EQ(a.OverrideNextHand, b.OverrideNextHand);
    EXPECT_EQ(a.UsedPowerups, b.UsedPowerups);
    EXPECT_EQ(a.UsedUnlockRv, b.UsedUnlockRv);
    EXPECT_EQ(a.UsedRevive, b.UsedRevive);
    EXPECT_EQ(a.UsedPlayOn, b.UsedPlayOn);
    EXPECT_FLOAT_EQ(a.GameTime, b.GameTime);
    EXPECT_EQ(a.InitWoodenPlanks, b.InitWoodenPlanks);
    EXPECT_EQ(a.LevelStuckCountState, b.LevelStuckCountState);
    EXPECT_EQ(a.AlarmCountState, b.AlarmCountState);
    EXPECT_EQ(a.LevelProgressAnalytics, b.LevelProgressAnalytics);
    EXPECT_EQ(a.LastInvisibleHand, b.LastInvisibleHand);
    // This has to be an ASSERT: if just one side had a level, the code below would dereference a
    // null pointer or skip the comparison. It leaves only this helper, and the calling test goes
    // on.
    ASSERT_EQ(a.LevelConfiguration == nullptr, b.LevelConfiguration == nullptr);
    if (a.LevelConfiguration) {
        // The pointers of two separately read levels always differ, so the levels are compared
        // through their JSON form.
        EXPECT_EQ(Json(*a.LevelConfiguration), Json(*b.LevelConfiguration));
    }
}

TEST(SavedLevelConfigurationJson, WritesEveryKeyInOrder) {
    const Json written = Full();
    std::vector<std::string> keys;
    // ordered_json iterates in insertion order, so this collects the keys as they were written.
    // The default json type would sort them and hide a change of order. Comparing whole lists also
    // catches a missing or an extra key.
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {
        "LevelConfiguration", "CurrentScore", "CurrentCollectCoins", "CurrentCollectGems", "CurrentCollectHeartGems",
        "CurrentCollectStarGems", "CurrentCollectSleepingTile", "ScoreAddition", "RemovedWoodenPlanks",
        "CurrentCollectEggs", "CurrentCollectEggsBrown", "RemovedWoodAddition", "EggAddition", "EggBrownAddition",
        "SleepingTileAddition", "GoldenCoinsAddition", "GemsAddition", "HeartGemsAddition", "StarGemsAddition",
        "CurrentMovesNum", "BRCValue", "SavedBanks", "OverrideNextHand", "UsedPowerups", "UsedUnlockRv", "UsedRevive",
        "UsedPlayOn", "GameTime", "InitWoodenPlanks", "LevelStuckCountState", "AlarmCountState",
        "LevelProgressAnalytics", "LastInvisibleHand"};
    EXPECT_EQ(keys, expected);

    // Slot numbers become string keys, because JSON objects have no other kind. Objects of
    // ordered_json are compared with their order, so these checks fix the order of the nested keys
    // too.
    EXPECT_EQ(written["SavedBanks"], Json::parse(R"({"0": ["a", "b", "x"], "1": [], "2": ["0"]})"));
    EXPECT_EQ(written["InitWoodenPlanks"], Json::parse(R"({"0.0": 1, "-1.4": 0})"));
    // The tracker's Value is stored as "m_value", while the other keys keep the member names.
    EXPECT_EQ(written["LevelStuckCountState"], Json::parse(R"({"m_value": 2, "MovesToFirstStuck": 31,
        "ChipsToFirstStuck": 32, "WoodRemovesToFirstStuck": 33, "EggsToFirstStuck": 34, "EggsBrownToFirstStuck": 35,
        "GemsToFirstStuck": 36, "HeartGemsToFirstStuck": 37, "StarGemsToFirstStuck": 38,
        "SleepingTileToFirstStuck": 39})"));
    EXPECT_EQ(written["AlarmCountState"], Json::parse(R"({"m_value": 4, "MovesToFirstAlarm": 41})"));
    EXPECT_EQ(written["LevelProgressAnalytics"], Json::parse(R"({"m_progress": 37.5, "m_movesTo10PercentGoal": 5,
        "m_movesTo25PercentGoal": 9, "m_movesTo50PercentGoal": -1, "m_movesTo90PercentGoal": -1})"));
    EXPECT_EQ(written["LevelConfiguration"]["Id"], "level_21");
}

TEST(SavedLevelConfigurationJson, RoundTripKeepsEveryValue) {
    // The opposite of Full: no level, no trackers and no hand names, so the round trip also covers
    // the members that are written without a value.
    Saved sparse;
    sparse.CurrentScore = 7;
    const Saved records[] = {Full(), sparse};
    for (const Saved& original : records) {
        // Going through dump and parse tests the real text. A direct conversion would skip
        // anything that changes only when a number is printed and read again.
        const Json text = Json::parse(Json(original).dump());
        const Saved read = text.get<Saved>();
        ExpectSame(read, original);
        // Writing the read record once more must give the same JSON, which also covers keys that
        // ExpectSame doesn't look at.
        EXPECT_EQ(Json(read), text);
    }
    // The saved level still belongs to the level it came from.
    const Saved read = Json(Full()).get<Saved>();
    ASSERT_TRUE(read.LevelConfiguration);
    EXPECT_TRUE(LevelConfigurationExtensions::IsEqual(*read.LevelConfiguration, *Level()));
    EXPECT_EQ(read.LevelConfiguration->Settings(), Level()->Settings());
}

// Reading matches the constructor's parameter names, whatever their case.
TEST(SavedLevelConfigurationJson, KeysMatchWithoutCase) {
    // The odd case appears at three depths: on the record's keys, inside the level only at its
    // outer key, and inside a tracker, where "M_VALUE" must still reach Value.
    const Saved read = Json::parse(R"({"levelConfiguration": {"Id": "x"}, "brcValue": 3, "currentScore": 9,
        "savedBanks": {"1": ["c"]}, "levelStuckCountState": {"M_VALUE": 2}, "lastInvisibleHand": "Random"})")
                           .get<Saved>();
    ASSERT_TRUE(read.LevelConfiguration);
    EXPECT_EQ(read.LevelConfiguration->Id(), "x");
    EXPECT_EQ(read.BRCValue, 3);
    EXPECT_EQ(read.CurrentScore, 9);
    // The extra parentheses are needed because the preprocessor doesn't treat braces as grouping
    // and would split the macro argument at their commas.
    EXPECT_EQ(read.SavedBanks, (Saved::Banks{{1, {u'c'}}}));
    ASSERT_TRUE(read.LevelStuckCountState);
    EXPECT_EQ(read.LevelStuckCountState->Value, 2);
    EXPECT_EQ(read.LastInvisibleHand, "Random");
}

TEST(SavedLevelConfigurationJson, TrackersAreOptionalAndKeepTheirStartValues) {
    // An explicit null and a missing key give the same result, an empty optional. On writing, the
    // key stays and holds null.
    const Saved none = Json::parse(R"({"LevelStuckCountState": null})").get<Saved>();
    EXPECT_FALSE(none.LevelStuckCountState);
    EXPECT_FALSE(none.AlarmCountState);
    EXPECT_FALSE(none.LevelProgressAnalytics);
    EXPECT_TRUE(Json(none)["AlarmCountState"].is_null());

    // An empty object is not the same as null: the tracker exists and holds its start values. A
    // tracker with one key takes that value and leaves the others at -1.
    const Saved partial = Json::parse(R"({"AlarmCountState": {}, "LevelProgressAnalytics": {"m_movesTo25PercentGoal": 4}})")
                              .get<Saved>();
    // Comparing an optional with a plain value is false when the optional is empty, so this line
    // checks presence and content together.
    EXPECT_EQ(partial.AlarmCountState, Saved::AlarmCountData{});
    ASSERT_TRUE(partial.LevelProgressAnalytics);
    EXPECT_EQ(partial.LevelProgressAnalytics->MovesTo10PercentGoal, -1);
    EXPECT_EQ(partial.LevelProgressAnalytics->MovesTo25PercentGoal, 4);
    EXPECT_EQ(partial.LevelProgressAnalytics->MovesTo90PercentGoal, -1);
}

// A damaged save never throws: what can be read is kept, the rest is logged and defaulted.
TEST(SavedLevelConfigurationJson, BadValuesAreLoggedAndDefaulted) {
    // A row gives the damaged text, a check on what was read, and one fragment that the log must
    // contain. A row with several bad values still checks just that one fragment.
    struct Case {
        const char* name;
        const char* json;
        std::function<void(const Saved&)> check;
        const char* logged;
    };
    // A value of the wrong type is not converted: 4.5 for the integer BRCValue reads as 0, not 4,
    // and the valid CurrentMovesNum beside it still reads as 3. In the hand slots, "ab" and 3 are
    // dropped because an entry must be a one-character string, so slot 0 keeps only "c". Slots
    // holding 5 or null become empty, and the slot named "one" is left out because it is no
    // number.
    const Case cases[] = {
        {"not an object", "[1, 2]", [](const Saved& s) { EXPECT_FALSE(s.LevelConfiguration); }, "SavedLevelConfiguration"},
        {"wrong number type", R"({"CurrentScore": "many", "BRCValue": 4.5, "CurrentMovesNum": 3})",
         [](const Saved& s) { EXPECT_EQ(s.CurrentScore, 0); EXPECT_EQ(s.BRCValue, 0); EXPECT_EQ(s.CurrentMovesNum, 3); },
         "CurrentScore"},
        {"level not an object", R"({"LevelConfiguration": 7, "CurrentScore": 5})",
         [](const Saved& s) { EXPECT_FALSE(s.LevelConfiguration); EXPECT_EQ(s.CurrentScore, 5); }, "LevelConfiguration"},
        {"level with a bad cell", R"({"LevelConfiguration": {"Id": "bad_cells", "Field": {"CellsString": ["pos:x.1"]}},
            "CurrentScore": 5})",
         [](const Saved& s) { EXPECT_FALSE(s.LevelConfiguration); EXPECT_EQ(s.CurrentScore, 5); }, "bad_cells"},
        {"an over-long stack on a cell without a position",
         R"({"LevelConfiguration": {"Id": "L1", "Field": {"CellsString": ["stack:aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "pos:1.0;stack:ab"]}}})",
         [](const Saved& s) {
             // The cell without a position is dropped alone and the level survives, whereas the
             // unreadable position "pos:x.1" in the row above costs the whole level.
             ASSERT_TRUE(s.LevelConfiguration);
             ASSERT_EQ(s.LevelConfiguration->Field()->Cells().size(), 1u);
             // The remaining cell is the one at 1.0, and its size of 2 comes from "stack:ab".
             EXPECT_EQ(s.LevelConfiguration->Field()->Cells()[0].Preset->size(), 2u);
         },
         "is dropped: A cell without a position can't be written."},
        {"hand slots", R"({"SavedBanks": {"one": ["a"], "0": ["ab", 3, "c"], "2": 5, "1": null}})",
         [](const Saved& s) { EXPECT_EQ(s.SavedBanks, (Saved::Banks{{0, {u'c'}}, {2, {}}, {1, {}}})); }, "\"one\""},
        {"hand not an object", R"({"SavedBanks": [["a"]]})", [](const Saved& s) { EXPECT_TRUE(s.SavedBanks.empty()); },
         "SavedBanks"},
        {"counts", R"({"UsedPowerups": {"Hammer": "x", "Hand": 2}, "InitWoodenPlanks": {"0.0": true, "1.0": 3}})",
         [](const Saved& s) {
             // In these maps an entry with a bad count disappears instead of becoming 0, and true
             // is not taken as 1.
             EXPECT_EQ(s.UsedPowerups, (Saved::Counts{{"Hand", 2}}));
             EXPECT_EQ(s.InitWoodenPlanks, (Saved::Counts{{"1.0", 3}}));
         },
         "UsedPowerups"},
        {"tracker not an object", R"({"LevelStuckCountState": [], "AlarmCountState": {"m_value": "two"}})",
         [](const Saved& s) {
             // The two kinds of damage end differently. An array in place of the tracker leaves it
             // empty, while an object with one bad member still gives a tracker, with that member
             // at 0.
             EXPECT_FALSE(s.LevelStuckCountState);
             ASSERT_TRUE(s.AlarmCountState);
             EXPECT_EQ(s.AlarmCountState->Value, 0);
         },
         "m_value"},
        {"hand names", R"({"OverrideNextHand": 3, "LastInvisibleHand": ["a"], "GameTime": "long"})",
         [](const Saved& s) {
             EXPECT_FALSE(s.OverrideNextHand);
             EXPECT_FALSE(s.LastInvisibleHand);
             EXPECT_FLOAT_EQ(s.GameTime, 0.0f);
         },
         "GameTime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has its own capture, so a message logged by an earlier row can't satisfy a
        // later one.
        Engine::ScopedLogCapture log;
        // Declared outside the macro so that it is still in scope for the check below.
        Saved read;
        EXPECT_NO_THROW(read = Json::parse(c.json).get<Saved>());
        // An ASSERT that fails inside a check leaves only that lambda, so the log is still
        // examined.
        c.check(read);
        EXPECT_TRUE(log->Contains(c.logged));
    }
}

} // namespace
} // namespace Client::Runtime
