/*
 * Converts a level in progress to ordered JSON and back. Writing copies the members out key by
 * key, with small helpers for counts, trackers and optional records. Reading goes through helpers
 * that tolerate damage: FindObject picks out nested objects, ReadCount and ReadCounts turn
 * negatives into 0, ReadBanks and WithoutLongStacks empty overlong stacks. The results gather in a
 * local record that replaces the caller's at the end. Writer and reader spell the keys separately,
 * so adding or renaming a member means changing both.
 */
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/RefuseNegativeCount.h"
#include "game/Sources/Runtime/Configuration/OptionalTextJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;
using Saved = SavedLevelConfiguration;

namespace {

// Names the outer record in warnings; the fields of the nested trackers are read under the
// tracker's own name instead.
constexpr std::string_view Record = "SavedLevelConfiguration";

// Starts from an explicit object so that no counts are written as {} and not as null. A name
// listed twice would keep its first position and its last count.
Json CountsJson(const Saved::Counts& counts) {
    Json object = Json::object();
    for (const auto& [name, count] : counts) object[name] = count;
    return object;
}

// The braces form an object because every element is a pair that starts with a string; ReadStuck
// must use the same keys.
Json StuckJson(const Saved::LevelStuckCountData& d) {
    return Json{{"m_value", d.Value},
                {"MovesToFirstStuck", d.MovesToFirstStuck},
                {"ChipsToFirstStuck", d.ChipsToFirstStuck},
                {"WoodRemovesToFirstStuck", d.WoodRemovesToFirstStuck},
                {"EggsToFirstStuck", d.EggsToFirstStuck},
                {"EggsBrownToFirstStuck", d.EggsBrownToFirstStuck},
                {"GemsToFirstStuck", d.GemsToFirstStuck},
                {"HeartGemsToFirstStuck", d.HeartGemsToFirstStuck},
                {"StarGemsToFirstStuck", d.StarGemsToFirstStuck},
                {"SleepingTileToFirstStuck", d.SleepingTileToFirstStuck}};
}

Json AlarmJson(const Saved::AlarmCountData& d) {
    return Json{{"m_value", d.Value}, {"MovesToFirstAlarm", d.MovesToFirstAlarm}};
}

Json ProgressJson(const Saved::LevelProgressAnalyticsData& d) {
    return Json{{"m_progress", d.Progress},
                {"m_movesTo10PercentGoal", d.MovesTo10PercentGoal},
                {"m_movesTo25PercentGoal", d.MovesTo25PercentGoal},
                {"m_movesTo50PercentGoal", d.MovesTo50PercentGoal},
                {"m_movesTo90PercentGoal", d.MovesTo90PercentGoal}};
}

// Both branches have to be Json, hence the explicit null: an absent record is written as null,
// which FindObject later takes for absent without a warning.
template <typename T>
Json OptionalRecord(const std::optional<T>& value, Json (*write)(const T&)) {
    return value ? write(*value) : Json(nullptr);
}

// The object under key, or null after a warning when the value is not an object.
const Json* FindObject(const Json& json, std::string_view key, std::string_view expected) {
    const Json* found = ConfigurationJson::Find(json, key);
    if (!found || found->is_null()) return nullptr;
    if (found->is_object()) return found;
    ConfigurationJson::WarnType(Record, key, *found, expected);
    return nullptr;
}

// Keeps the order of the text. An entry that is no 32-bit integer is dropped alone, while a
// negative one stays under its name with 0: {"Hammer": -2, "Hand": "x", "Shuffle": 3} gives Hammer
// 0 and Shuffle 3.
Saved::Counts ReadCounts(const Json& json, std::string_view key) {
    Saved::Counts counts;
    const Json* object = FindObject(json, key, "an object of counts");
    if (!object) return counts;
    for (auto it = object->begin(); it != object->end(); ++it) {
        if (auto count = ConfigurationJson::AsInt(*it)) {
            ConfigurationJson::RefuseNegativeCount(*count, Record, key);
            counts.emplace_back(it.key(), *count);
        } else {
            ConfigurationJson::WarnType(Record, key, *it, "a 32-bit integer; the entry is skipped");
        }
    }
    return counts;
}

// A count of the record: read as the other ints, then a negative one refused.
void ReadCount(const Json& json, std::string_view key, int& value) {
    // The value is checked after the read, so a default the read leaves in place passes through
    // the same test.
    ConfigurationJson::ReadInt(json, key, value, Record);
    ConfigurationJson::RefuseNegativeCount(value, Record, key);
}

void WarnLongStack(std::string_view where, std::size_t chips) {
    Engine::Log::Warning("{}: {} holds {} chips, more than any stack the game builds ({}); it is read as empty", Record,
                         where, chips, Saved::MaxStackChips);
}

// The saved board with every stack longer than the game builds emptied; the same level when
// there is none.
std::shared_ptr<const LevelConfiguration> WithoutLongStacks(LevelConfiguration level) {
    // A level without a board has no stacks to check and is handed on as it is.
    if (!level.Field()) return std::make_shared<const LevelConfiguration>(std::move(level));
    // A local list, so its strings can be moved out below while the level keeps its own for the
    // undamaged return.
    std::vector<std::string> strings = level.Field()->CellsString();
    const std::vector<CellConfiguration>& cells = level.Field()->Cells();
    bool damaged = false;
    std::vector<std::string> kept;
    kept.reserve(strings.size());
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Strings and cells are matched by index. A string with no parsed cell or no preset stack
        // has nothing to measure and is kept word for word; so is a stack of exactly 100 chips,
        // while 101 is emptied.
        if (i >= cells.size() || !cells[i].Preset || cells[i].Preset->size() <= Saved::MaxStackChips) {
            kept.push_back(std::move(strings[i]));
            continue;
        }
        // Names the cell by its text up to the first semicolon, at most 40 characters: "1.2;AB" is
        // reported as "1.2". With no semicolon, find gives npos and the limit of 40 applies.
        const std::string where = fmt::format("the board cell \"{}\"", strings[i].substr(0, std::min<std::size_t>(strings[i].find(';'), 40)));
        damaged = true;
        // Works on a copy because the level's cells are const; the preset becomes an empty stack
        // and the cell's other members are carried into the new string.
        CellConfiguration cell = cells[i];
        cell.Preset = ChipArray{};
        try {
            // The text is built before the warning is logged: if ToString throws, nothing has been
            // pushed and the log reports the cell as dropped, without first claiming it was read
            // as empty.
            kept.push_back(CellConfigurationExtensions::ToString(cell));
            WarnLongStack(where, cells[i].Preset->size());
        } catch (const Engine::Error& error) {
            // Without a writable position the cell has no place on the board to keep.
            Engine::Log::Warning("{}: {} holds {} chips and is dropped: {}", Record, where, cells[i].Preset->size(), error.what());
        }
    }
    strings = std::move(kept);
    // Without damage the level itself is moved into the result, so its board is not built a second
    // time.
    if (!damaged) return std::make_shared<const LevelConfiguration>(std::move(level));
    // The board is rebuilt from the corrected strings, with dropped cells left out; the id, bank
    // id, content hash, colors, predefined hand and settings are passed on unchanged.
    return std::make_shared<const LevelConfiguration>(level.Id(), level.BankId(), level.ContentHash(), level.Colors(),
                                                      FieldConfiguration(std::move(strings)), level.PredefinedHandBRC(),
                                                      level.Settings());
}

// Reads the hand slots. Only a key that is not a number loses its slot; damage inside a slot costs
// single chips or empties the stack, and the slot itself is still passed on.
Saved::Banks ReadBanks(const Json& json) {
    Saved::Banks banks;
    const Json* object = FindObject(json, "SavedBanks", "an object of hand slots");
    if (!object) return banks;
    ConfigurationJson::NumberKeyedEntries read(banks, Record);
    for (auto it = object->begin(); it != object->end(); ++it) {
        const std::string& key = it.key();
        const std::optional<int> slot = ConfigurationJson::NumberKey(key);
        if (!slot) {
            Engine::Log::Warning("{}: the hand slot \"{}\" is not a whole number; the slot is skipped", Record, key);
            continue;
        }
        // Stays empty for null and, after a warning, for a value that is no array, so such a slot
        // is put below as an empty one.
        ChipArray chips;
        if (it->is_array()) {
            for (const auto& item : *it) {
                // A non-string becomes an empty text here and so fails the same length test as ""
                // or "AB". The length is in UTF-16 units: a character that needs a surrogate pair
                // counts as 2 and is skipped too.
                const std::u16string chip = item.is_string() ? ChipText::ToUtf16(item.get<std::string>()) : std::u16string();
                if (chip.size() == 1) chips.push_back(chip[0]);
                else ConfigurationJson::WarnType(Record, "SavedBanks", item, "a one-character string; the chip is skipped");
            }
        } else if (!it->is_null()) {
            ConfigurationJson::WarnType(Record, "SavedBanks", *it, "an array of chips");
        }
        // Counts the chips accepted, not the items in the text: 103 items of which 5 were skipped
        // leave 98, and the stack is kept.
        if (chips.size() > Saved::MaxStackChips) {
            WarnLongStack(fmt::format("the hand slot \"{}\"", key), chips.size());
            chips.clear();
        }
        read.Put(*slot, std::move(chips), key);
    }
    return banks;
}

// None when the key is missing, null or no object; an empty object gives a record with its
// defaults, so the two cases stay distinct.
std::optional<Saved::LevelStuckCountData> ReadStuck(const Json& json) {
    using namespace ConfigurationJson;
    const Json* o = FindObject(json, "LevelStuckCountState", "an object");
    if (!o) return std::nullopt;
    constexpr std::string_view r = "LevelStuckCountState";
    Saved::LevelStuckCountData d;
    ReadInt(*o, "m_value", d.Value, r);
    ReadInt(*o, "MovesToFirstStuck", d.MovesToFirstStuck, r);
    ReadInt(*o, "ChipsToFirstStuck", d.ChipsToFirstStuck, r);
    ReadInt(*o, "WoodRemovesToFirstStuck", d.WoodRemovesToFirstStuck, r);
    ReadInt(*o, "EggsToFirstStuck", d.EggsToFirstStuck, r);
    ReadInt(*o, "EggsBrownToFirstStuck", d.EggsBrownToFirstStuck, r);
    ReadInt(*o, "GemsToFirstStuck", d.GemsToFirstStuck, r);
    ReadInt(*o, "HeartGemsToFirstStuck", d.HeartGemsToFirstStuck, r);
    ReadInt(*o, "StarGemsToFirstStuck", d.StarGemsToFirstStuck, r);
    ReadInt(*o, "SleepingTileToFirstStuck", d.SleepingTileToFirstStuck, r);
    return d;
}

std::optional<Saved::AlarmCountData> ReadAlarm(const Json& json) {
    const Json* o = FindObject(json, "AlarmCountState", "an object");
    if (!o) return std::nullopt;
    constexpr std::string_view r = "AlarmCountState";
    Saved::AlarmCountData d;
    ConfigurationJson::ReadInt(*o, "m_value", d.Value, r);
    ConfigurationJson::ReadInt(*o, "MovesToFirstAlarm", d.MovesToFirstAlarm, r);
    return d;
}

// Uses plain ReadInt for the goals because -1 means not reached yet; ReadCount would turn it into
// 0 and log a warning.
std::optional<Saved::LevelProgressAnalyticsData> ReadProgress(const Json& json) {
    using namespace ConfigurationJson;
    const Json* o = FindObject(json, "LevelProgressAnalytics", "an object");
    if (!o) return std::nullopt;
    constexpr std::string_view r = "LevelProgressAnalytics";
    Saved::LevelProgressAnalyticsData d;
    ReadFloat(*o, "m_progress", d.Progress, r);
    ReadInt(*o, "m_movesTo10PercentGoal", d.MovesTo10PercentGoal, r);
    ReadInt(*o, "m_movesTo25PercentGoal", d.MovesTo25PercentGoal, r);
    ReadInt(*o, "m_movesTo50PercentGoal", d.MovesTo50PercentGoal, r);
    ReadInt(*o, "m_movesTo90PercentGoal", d.MovesTo90PercentGoal, r);
    return d;
}

} // namespace

// The keys appear in the text in the order of these assignments, since ordered_json keeps
// insertion order.
void to_json(Json& json, const SavedLevelConfiguration& s) {
    json = Json::object();
    json["LevelConfiguration"] = s.LevelConfiguration ? Json(*s.LevelConfiguration) : Json(nullptr);
    json["CurrentScore"] = s.CurrentScore;
    json["CurrentCollectCoins"] = s.CurrentCollectCoins;
    json["CurrentCollectGems"] = s.CurrentCollectGems;
    json["CurrentCollectHeartGems"] = s.CurrentCollectHeartGems;
    json["CurrentCollectStarGems"] = s.CurrentCollectStarGems;
    json["CurrentCollectSleepingTile"] = s.CurrentCollectSleepingTile;
    json["ScoreAddition"] = s.ScoreAddition;
    json["RemovedWoodenPlanks"] = s.RemovedWoodenPlanks;
    json["CurrentCollectEggs"] = s.CurrentCollectEggs;
    json["CurrentCollectEggsBrown"] = s.CurrentCollectEggsBrown;
    json["RemovedWoodAddition"] = s.RemovedWoodAddition;
    json["EggAddition"] = s.EggAddition;
    json["EggBrownAddition"] = s.EggBrownAddition;
    json["SleepingTileAddition"] = s.SleepingTileAddition;
    json["GoldenCoinsAddition"] = s.GoldenCoinsAddition;
    json["GemsAddition"] = s.GemsAddition;
    json["HeartGemsAddition"] = s.HeartGemsAddition;
    json["StarGemsAddition"] = s.StarGemsAddition;
    json["CurrentMovesNum"] = s.CurrentMovesNum;
    json["BRCValue"] = s.BRCValue;
    // Slot numbers become decimal text keys and chips one-character strings, bottom chip first:
    // slot 2 with chips A and B is written as "2": ["A", "B"], and an empty slot as "2": [].
    Json banks = Json::object();
    for (const auto& [slot, chips] : s.SavedBanks) {
        Json stack = Json::array();
        for (const Chip chip : chips) stack.push_back(ChipText::ToUtf8(chip));
        banks[std::to_string(slot)] = std::move(stack);
    }
    json["SavedBanks"] = std::move(banks);
    json["OverrideNextHand"] = OptionalText(s.OverrideNextHand);
    json["UsedPowerups"] = CountsJson(s.UsedPowerups);
    json["UsedUnlockRv"] = s.UsedUnlockRv;
    json["UsedRevive"] = s.UsedRevive;
    json["UsedPlayOn"] = s.UsedPlayOn;
    json["GameTime"] = s.GameTime;
    json["InitWoodenPlanks"] = CountsJson(s.InitWoodenPlanks);
    json["LevelStuckCountState"] = OptionalRecord(s.LevelStuckCountState, StuckJson);
    json["AlarmCountState"] = OptionalRecord(s.AlarmCountState, AlarmJson);
    json["LevelProgressAnalytics"] = OptionalRecord(s.LevelProgressAnalytics, ProgressJson);
    json["LastInvisibleHand"] = OptionalText(s.LastInvisibleHand);
}

// Replaces the whole record: what the text lacks ends at its default, not at the value saved held
// before the call.
void from_json(const Json& json, SavedLevelConfiguration& saved) {
    using namespace ConfigurationJson;
    // Filled apart from saved and moved over at the end, so an exception on the way, such as a
    // failed allocation, leaves the caller's record as it was.
    SavedLevelConfiguration s;
    if (!json.is_object()) {
        WarnType(Record, "<record>", json, "an object");
        saved = std::move(s);
        return;
    }
    // The level stays null when the key holds no object or the level can't be read; the counters
    // below are read either way.
    if (const Json* level = FindObject(json, "LevelConfiguration", "a level record"))
        if (auto read = TryReadLevelConfiguration(*level)) s.LevelConfiguration = WithoutLongStacks(std::move(*read));
    ReadCount(json, "CurrentScore", s.CurrentScore);
    ReadCount(json, "CurrentCollectCoins", s.CurrentCollectCoins);
    ReadCount(json, "CurrentCollectGems", s.CurrentCollectGems);
    ReadCount(json, "CurrentCollectHeartGems", s.CurrentCollectHeartGems);
    ReadCount(json, "CurrentCollectStarGems", s.CurrentCollectStarGems);
    ReadCount(json, "CurrentCollectSleepingTile", s.CurrentCollectSleepingTile);
    ReadCount(json, "ScoreAddition", s.ScoreAddition);
    ReadCount(json, "RemovedWoodenPlanks", s.RemovedWoodenPlanks);
    ReadCount(json, "CurrentCollectEggs", s.CurrentCollectEggs);
    ReadCount(json, "CurrentCollectEggsBrown", s.CurrentCollectEggsBrown);
    ReadCount(json, "RemovedWoodAddition", s.RemovedWoodAddition);
    ReadCount(json, "EggAddition", s.EggAddition);
    ReadCount(json, "EggBrownAddition", s.EggBrownAddition);
    ReadCount(json, "SleepingTileAddition", s.SleepingTileAddition);
    ReadCount(json, "GoldenCoinsAddition", s.GoldenCoinsAddition);
    ReadCount(json, "GemsAddition", s.GemsAddition);
    ReadCount(json, "HeartGemsAddition", s.HeartGemsAddition);
    ReadCount(json, "StarGemsAddition", s.StarGemsAddition);
    ReadCount(json, "CurrentMovesNum", s.CurrentMovesNum);
    ReadCount(json, "BRCValue", s.BRCValue);
    s.SavedBanks = ReadBanks(json);
    ReadString(json, "OverrideNextHand", s.OverrideNextHand, Record);
    s.UsedPowerups = ReadCounts(json, "UsedPowerups");
    ReadCount(json, "UsedUnlockRv", s.UsedUnlockRv);
    ReadCount(json, "UsedRevive", s.UsedRevive);
    ReadCount(json, "UsedPlayOn", s.UsedPlayOn);
    ReadFloat(json, "GameTime", s.GameTime, Record);
    s.InitWoodenPlanks = ReadCounts(json, "InitWoodenPlanks");
    s.LevelStuckCountState = ReadStuck(json);
    s.AlarmCountState = ReadAlarm(json);
    s.LevelProgressAnalytics = ReadProgress(json);
    ReadString(json, "LastInvisibleHand", s.LastInvisibleHand, Record);
    saved = std::move(s);
}

} // namespace Client::Runtime
