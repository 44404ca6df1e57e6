#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// A table keyed by the banks refresh count (BRC), in the order of its text.
template <typename V>
using BrcTable = OrderedMap<int, V>;

// Position of the closest key of a BRC table for the count: walking the keys in
// their listed order, the last key not greater than brc. None when no key is.
template <typename V>
std::optional<std::size_t> FindClosestBrcEntry(const BrcTable<V>& table, int brc) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].first <= brc) found = i;
    return found;
}

// One tuning of the hand generator. Read from its JSON object with the keys below;
// every map keeps the order of the text. A missing "GlobalScaleBRC" reads 1.0 (an
// explicit 0 is kept).
struct InvisibleHandConfiguration {
    OrderedMap<Chip, std::vector<float>> WeightsByColor;                          // "WeightsByColor"
    BrcTable<std::vector<float>> ColorsWeightsByBRC;                               // "ColorsWeightsByBRC"
    BrcTable<OrderedMap<std::string, float>> HandsWeightsByBRC;                    // "HandsWeightsByBRC"
    BrcTable<OrderedMap<int, float>> StackGenerationStackSizeByBanksRefreshCount;  // "stack_size_brc"
    BrcTable<OrderedMap<int, float>> StackGenerationBlocksCountByBanksRefreshCount; // "stack_blocks_brc"
    BrcTable<OrderedMap<int, float>> StackGenerationDiscordByBanksRefreshCount;    // "stack_discord_brc"
    OrderedMap<std::string, int> StacksBaseWeights;                                // "stack_base_wg"
    float GlobalScaleBRC = 1.0f;                                                   // "GlobalScaleBRC"

    // A new table with the keys scaled: each key times the multiplier in single
    // precision, rounded half to even (clamped to the int range), or the previous new
    // key + 1 when that is not above it. The keys of the result rise strictly.
    template <typename V>
    static BrcTable<V> GetConfigDictionaryMultipliedBrc(const BrcTable<V>& table, float multiplier);

    // The tuning a level uses with its ScaleBRC: when scaleBrc is not 0, the five BRC
    // tables scaled by scaleBrc * GlobalScaleBRC; otherwise a copy.
    InvisibleHandConfiguration ScaledForLevel(float scaleBrc) const;

    // What the hand generator cannot run with: a BRC table that is empty or whose first
    // key is above 0, a hand name that is not one of the ten. One line per problem.
    std::vector<std::string> Validate() const;

    friend bool operator==(const InvisibleHandConfiguration&, const InvisibleHandConfiguration&) = default;
};

void from_json(const nlohmann::ordered_json& json, InvisibleHandConfiguration& c);

template <typename V>
BrcTable<V> InvisibleHandConfiguration::GetConfigDictionaryMultipliedBrc(const BrcTable<V>& table, float multiplier) {
    BrcTable<V> result;
    result.reserve(table.size());
    std::int64_t previous = -1;
    for (const auto& [key, value] : table) {
        const float product = static_cast<float>(key) * multiplier;
        const float rounded = std::nearbyint(product); // the default rounding: halves to even
        std::int64_t scaled;
        if (std::isnan(rounded)) scaled = previous + 1;
        else if (rounded >= 2147483648.0f) scaled = INT_MAX;
        else if (rounded < -2147483648.0f) scaled = INT_MIN;
        else scaled = static_cast<std::int64_t>(rounded);
        std::int64_t next = scaled > previous ? scaled : previous + 1;
        if (next > INT_MAX) next = INT_MAX;
        result.Set(static_cast<int>(next), value);
        previous = next;
    }
    return result;
}

} // namespace Client::Runtime
