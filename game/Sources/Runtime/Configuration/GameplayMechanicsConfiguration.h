#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

struct PepperTargetsConfiguration {
    std::vector<std::string> Targets;
};

// Pepper-bomb targets by a whole-number key, in text order (the targeting walks the keys
// from the highest down).
struct GameplayMechanicsConfiguration {
    static constexpr std::string_view ConfigName = "gameplay_mechanics_configuration";
    static constexpr std::string_view ResourceName = "GameplayMechanicsConfiguration";
    static constexpr std::string_view TypeName = "GameplayMechanicsConfiguration";

    OrderedMap<int, std::vector<PepperTargetsConfiguration>> PepperTargets;

    static std::optional<GameplayMechanicsConfiguration> Parse(std::string_view text);
    // One line per filter string that does not build into a pepper-bomb target filter.
    std::vector<std::string> Validate() const;
};

// An entry that is no list of objects is logged and skipped.
void from_json(const nlohmann::ordered_json& json, GameplayMechanicsConfiguration& configuration);

} // namespace Client::Runtime
