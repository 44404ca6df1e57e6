/*
 * Reads one tuning of the hand generator, rescales its refresh-count tables for a level and lists
 * what makes it unusable. Reading is lenient: a value of the wrong type is logged and left out, so
 * a damaged tuning may come out with empty tables. Validate() is the step that reports such gaps,
 * and it should run before the tuning is used. ScaledForLevel() works on a copy and leaves the
 * stored tuning as it was read.
 */
#include "game/Sources/Runtime/Configuration/InvisibleHandConfiguration.h"

#include "game/Sources/Runtime/Configuration/Board/InvisibleHandConstants.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationJson.h"

namespace Client::Runtime {

namespace {

using HandConfigurationJson::Json;
constexpr std::string_view Record = "InvisibleHandConfiguration";


// Reads the inner map of a stack table. One bad number drops only its own entry, and a value that
// is no object gives an empty map.
OrderedMap<int, float> IntToFloat(const Json& value, std::string_view key) {
    return HandConfigurationJson::NumberKeyed<float>(value, Record, key, [&](const Json& v) {
        auto f = ConfigurationJson::AsFloat(v);
        if (!f) ConfigurationJson::WarnType(Record, key, v, "a number");
        return f;
    });
}

// An absent or null table is left empty without a warning, because Validate() reports it later.
// The optional around the inner map is always filled, so a refresh count whose value is malformed
// stays in the table with an empty map.
BrcTable<OrderedMap<int, float>> StackTable(const Json& json, std::string_view key) {
    BrcTable<OrderedMap<int, float>> table;
    const Json* found = ConfigurationJson::Find(json, key);
    if (!found || found->is_null()) return table;
    return HandConfigurationJson::NumberKeyed<OrderedMap<int, float>>(
        *found, Record, key, [&](const Json& v) { return std::optional(IntToFloat(v, key)); });
}

// FindClosestBrcEntry() needs a key not above the count it is given. A first key of 0 or less
// ensures a match for every count from 0 up; with the keys 3 and 10, a count of 0 would find
// nothing.
template <typename V>
void CheckBrcTable(const BrcTable<V>& table, std::string_view name, std::vector<std::string>& problems) {
    if (table.empty()) problems.push_back(std::string(name) + " has no entry");
    else if (table.front().first > 0)
        problems.push_back(std::string(name) + " starts at BRC " + std::to_string(table.front().first) + ", above 0");
}

} // namespace

void from_json(const Json& json, InvisibleHandConfiguration& c) {
    // Clears what the target held before, so keys absent from the JSON end with their defaults and
    // not with old values.
    c = InvisibleHandConfiguration{};
    HandConfigurationJson::ForEachMember(json, "WeightsByColor", Record, [&](const std::string& k, const Json& v) {
        // The key becomes a Chip by casting its single byte, so longer keys and bytes outside
        // ASCII are refused. A character that UTF-8 writes in two bytes already fails the size
        // test.
        if (k.size() != 1 || static_cast<unsigned char>(k[0]) >= 0x80) {
            Engine::Log::Warning("{}: \"WeightsByColor\" key \"{}\" is not one chip symbol; skipped", Record, k);
            return;
        }
        if (auto list = HandConfigurationJson::FloatList(v, Record, "WeightsByColor"))
            c.WeightsByColor.Set(static_cast<Chip>(k[0]), std::move(*list));
    });
    // NumberKeyed() would warn about null as a wrong type, so absent and null are sorted out
    // first.
    if (const Json* t = ConfigurationJson::Find(json, "ColorsWeightsByBRC"); t && !t->is_null())
        c.ColorsWeightsByBRC = HandConfigurationJson::NumberKeyed<std::vector<float>>(
            *t, Record, "ColorsWeightsByBRC",
            [](const Json& v) { return HandConfigurationJson::FloatList(v, Record, "ColorsWeightsByBRC"); });
    if (const Json* t = ConfigurationJson::Find(json, "HandsWeightsByBRC"); t && !t->is_null())
        c.HandsWeightsByBRC = HandConfigurationJson::NumberKeyed<OrderedMap<std::string, float>>(
            *t, Record, "HandsWeightsByBRC", [](const Json& v) -> std::optional<OrderedMap<std::string, float>> {
                // Unlike in the stack tables, a value that is no object drops the whole refresh
                // count.
                if (!v.is_object()) {
                    ConfigurationJson::WarnType(Record, "HandsWeightsByBRC", v, "an object");
                    return std::nullopt;
                }
                OrderedMap<std::string, float> weights;
                for (auto it = v.begin(); it != v.end(); ++it) {
                    const auto f = ConfigurationJson::AsFloat(it.value());
                    // A bad weight loses only its own hand. If none is left, the empty map is
                    // still stored and Validate() reports that it names no hand.
                    if (f) weights.Set(it.key(), *f);
                    else ConfigurationJson::WarnType(Record, "HandsWeightsByBRC", it.value(), "a number");
                }
                return weights;
            });
    c.StackGenerationStackSizeByBanksRefreshCount = StackTable(json, "stack_size_brc");
    c.StackGenerationBlocksCountByBanksRefreshCount = StackTable(json, "stack_blocks_brc");
    c.StackGenerationDiscordByBanksRefreshCount = StackTable(json, "stack_discord_brc");
    HandConfigurationJson::ForEachMember(json, "stack_base_wg", Record, [&](const std::string& k, const Json& v) {
        const auto i = ConfigurationJson::AsInt(v);
        if (i) c.StacksBaseWeights.Set(k, *i);
        else ConfigurationJson::WarnType(Record, "stack_base_wg", v, "a whole number");
    });
    if (const Json* scale = ConfigurationJson::Find(json, "GlobalScaleBRC"); scale && !scale->is_null()) {
        if (const auto f = ConfigurationJson::AsFloat(*scale)) c.GlobalScaleBRC = *f;
        else ConfigurationJson::WarnType(Record, "GlobalScaleBRC", *scale, "a number");
    }
}

InvisibleHandConfiguration InvisibleHandConfiguration::ScaledForLevel(float scaleBrc) const {
    // Zero means that the level asks for no scaling; multiplying by it would squeeze the keys to
    // 0, 1, 2 and so on.
    if (scaleBrc == 0.0f) return *this;
    // With scaleBrc 0.5 and GlobalScaleBRC 1, the keys 0, 1, 2, 5 become 0, 1, 2, 3: 0.5 rounds to
    // 0 and is raised to 1, 1 is raised to 2, and 2.5 rounds to 2 and is raised to 3. The result
    // keeps its GlobalScaleBRC, so scaling it again would apply that factor twice.
    const float multiplier = scaleBrc * GlobalScaleBRC;
    InvisibleHandConfiguration scaled = *this;
    scaled.ColorsWeightsByBRC = GetConfigDictionaryMultipliedBrc(ColorsWeightsByBRC, multiplier);
    scaled.HandsWeightsByBRC = GetConfigDictionaryMultipliedBrc(HandsWeightsByBRC, multiplier);
    scaled.StackGenerationStackSizeByBanksRefreshCount =
        GetConfigDictionaryMultipliedBrc(StackGenerationStackSizeByBanksRefreshCount, multiplier);
    scaled.StackGenerationBlocksCountByBanksRefreshCount =
        GetConfigDictionaryMultipliedBrc(StackGenerationBlocksCountByBanksRefreshCount, multiplier);
    scaled.StackGenerationDiscordByBanksRefreshCount =
        GetConfigDictionaryMultipliedBrc(StackGenerationDiscordByBanksRefreshCount, multiplier);
    return scaled;
}

std::vector<std::string> InvisibleHandConfiguration::Validate() const {
    std::vector<std::string> problems;
    CheckBrcTable(ColorsWeightsByBRC, "ColorsWeightsByBRC", problems);
    CheckBrcTable(HandsWeightsByBRC, "HandsWeightsByBRC", problems);
    CheckBrcTable(StackGenerationStackSizeByBanksRefreshCount, "stack_size_brc", problems);
    CheckBrcTable(StackGenerationBlocksCountByBanksRefreshCount, "stack_blocks_brc", problems);
    CheckBrcTable(StackGenerationDiscordByBanksRefreshCount, "stack_discord_brc", problems);
    // Hand names are checked here because reading accepts any key; a misspelt name would otherwise
    // stay in the table unnoticed.
    for (const auto& [brc, weights] : HandsWeightsByBRC) {
        if (weights.empty()) problems.push_back("HandsWeightsByBRC " + std::to_string(brc) + " names no hand");
        for (const auto& [name, weight] : weights) {
            if (!InvisibleHandConstants::IsHandName(name))
                problems.push_back("HandsWeightsByBRC " + std::to_string(brc) + " names the unknown hand \"" + name +
                                   "\"");
        }
    }
    return problems;
}

} // namespace Client::Runtime
