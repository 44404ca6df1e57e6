/*
 * Reads and writes the level order, which is held twice: as the list of pairs in Levels and as a
 * map by level id. Parse turns text into JSON and from_json fills both forms, building the pairs
 * from the map when the text gives no list. After that the two are independent, and to_json writes
 * each from its own container. Overrides are read into a plain Values struct that is then stored
 * in one call.
 */
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/OptionalTextJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view Record = "LevelsOrderConfiguration";

Json OverrideJson(const std::shared_ptr<OverrideLevelConfiguration>& override) {
    return override ? Json(*override) : Json(nullptr);
}

// Null stays null; anything else is read as an override (a non-object is logged, kept empty).
std::shared_ptr<OverrideLevelConfiguration> ReadOverride(const Json& json) {
    // Null means no override at all, while an empty object gives an override object with nothing
    // set. Callers see the difference as a null or non-null pointer.
    if (json.is_null()) return nullptr;
    return std::make_shared<OverrideLevelConfiguration>(json.get<OverrideLevelConfiguration>());
}

} // namespace

// Walks the pairs from the front and never looks at the LevelsOrder map. An empty id matches a
// pair that has no id.
bool LevelsOrderConfiguration::Contains(const std::optional<std::string>& id) const {
    for (const auto& entry : Levels)
        if (entry.first == id) return true;
    return false;
}

std::optional<LevelsOrderConfiguration> LevelsOrderConfiguration::Parse(std::string_view text) {
    const std::optional<Json> parsed = Engine::ParseJson(text, FileName);
    if (!parsed) return std::nullopt;
    // from_json would turn a non-object into an empty order; stopping here lets the caller tell
    // unusable text from an order without levels.
    if (!parsed->is_object()) {
        Engine::Log::Error("{} is not a JSON object: {}", FileName, Engine::JsonExcerpt(*parsed));
        return std::nullopt;
    }
    return parsed->get<LevelsOrderConfiguration>();
}

void to_json(Json& json, const LevelsOrderConfiguration& order) {
    json = Json::object();
    Json levels = Json::array();
    for (const auto& [id, override] : order.Levels) {
        Json pair = Json::object();
        pair["Item1"] = OptionalText(id);
        pair["Item2"] = OverrideJson(override);
        levels.push_back(std::move(pair));
    }
    json["Levels"] = std::move(levels);
    Json map = Json::object();
    // Written from the map itself, not derived from Levels, so a change made only to Levels
    // doesn't show up under this key.
    for (const auto& [id, override] : order.LevelsOrder()) map[id] = OverrideJson(override);
    json["LevelsOrder"] = std::move(map);
}

void from_json(const Json& json, LevelsOrderConfiguration& order) {
    using namespace ConfigurationJson;
    // Both forms are gathered here and moved into order at the end, so a non-object also replaces
    // the old content, with an empty order.
    LevelsOrderConfiguration read;
    if (!json.is_object()) {
        WarnType(Record, "<record>", json, "an object");
        order = std::move(read);
        return;
    }
    // Kept outside read because the pairs may have to be built from it before it is moved in.
    OrderedMap<std::string, std::shared_ptr<OverrideLevelConfiguration>> map;
    const Json* levelsOrder = Find(json, "LevelsOrder");
    if (levelsOrder && !levelsOrder->is_null()) {
        if (!levelsOrder->is_object()) {
            WarnType(Record, "LevelsOrder", *levelsOrder, "an object of overrides by level id");
        } else {
            map.reserve(levelsOrder->size());
            // nlohmann keeps one value per key, so the keys are distinct.
            for (auto it = levelsOrder->begin(); it != levelsOrder->end(); ++it) map.Append(it.key(), ReadOverride(*it));
        }
    }
    // An array here decides the pairs, even when it is empty. A value of another type is logged
    // and leaves the pairs empty; the map stands in only when the key is missing or null.
    const Json* levels = Find(json, "Levels");
    if (levels && !levels->is_null()) {
        if (!levels->is_array()) {
            WarnType(Record, "Levels", *levels, "an array of {\"Item1\", \"Item2\"} pairs");
        } else {
            read.Levels.reserve(levels->size());
            for (const auto& item : *levels) {
                // A skipped entry moves the later ones down one index: in [pair, 5, pair] the last
                // pair gets index 1, not 2.
                if (!item.is_object()) {
                    WarnType(Record, "Levels", item, "an {\"Item1\", \"Item2\"} pair; the entry is skipped");
                    continue;
                }
                std::optional<std::string> id;
                ReadString(item, "Item1", id, Record);
                const Json* override = Find(item, "Item2");
                // The pair is added even if id was left empty, so it still takes up an index.
                // These override objects are separate from those in the map, even for the same id.
                read.Levels.emplace_back(std::move(id), override ? ReadOverride(*override) : nullptr);
            }
        }
    } else if (levelsOrder && levelsOrder->is_object()) {
        // {"LevelsOrder": {"a": null, "b": {}}} gives the pairs ("a", null) and ("b", empty
        // override). The pointers are copied, so here the list and the map share their override
        // objects, and a change through one is seen through the other.
        read.Levels.reserve(map.size());
        for (const auto& [id, override] : map) read.Levels.emplace_back(id, override);
    }
    // Must come after the loop above, since the move empties map.
    read.SetLevelsOrder(std::move(map));
    order = std::move(read);
}

void to_json(Json& json, const OverrideLevelConfiguration& override) {
    json = Json::object();
    WriteOverrideSettings(json, override);
}

void from_json(const Json& json, OverrideLevelConfiguration& override) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "OverrideLevelConfiguration";
    // Targets start at 0 and optional settings start absent, and a value no reader fills stays
    // that way. UpdateFrom later relies on that absence to know which settings to fill.
    OverrideLevelConfiguration::Values v;
    if (!json.is_object()) {
        WarnType(record, "<record>", json, "an object");
    } else {
        ReadInt(json, "TargetScore", v.TargetScore, record);
        ReadInt(json, "TargetWoodPlanks", v.TargetWoodPlanks, record);
        ReadInt(json, "TargetCoins", v.TargetCoins, record);
        ReadInt(json, "TargetGems", v.TargetGems, record);
        ReadInt(json, "TargetHeartGems", v.TargetHeartGems, record);
        ReadInt(json, "TargetStarGems", v.TargetStarGems, record);
        ReadInt(json, "TargetEggs", v.TargetEggs, record);
        ReadInt(json, "TargetEggsBrown", v.TargetEggsBrown, record);
        ReadInt(json, "TargetSleepingTile", v.TargetSleepingTile, record);
        ReadString(json, "InvisibleHand", v.InvisibleHand, record);
        ReadString(json, "BankStackInjection", v.BankStackInjection, record);
        ReadOptionalFloat(json, "GameBoardRotation", v.GameBoardRotation, record);
        ReadOptionalInt(json, "CurrencyReward", v.CurrencyReward, record);
        ReadOptionalInt(json, "MaxBlockSize", v.MaxBlockSize, record);
        ReadOptionalInt(json, "PlayOnCost", v.PlayOnCost, record);
        ReadOptionalInt(json, "CurrencyRewardMultiplier", v.CurrencyRewardMultiplier, record);
        ReadOptionalBool(json, "IsHard", v.IsHard, record);
        ReadOptionalInt(json, "TrophyCount", v.TrophyCount, record);
        ReadOptionalFloat(json, "ScaleBRC", v.ScaleBRC, record);
    }
    // Runs for a non-object as well, so the earlier values of override are always replaced as a
    // whole and never mixed with new ones.
    override.Initialize(std::move(v));
}

} // namespace Client::Runtime
