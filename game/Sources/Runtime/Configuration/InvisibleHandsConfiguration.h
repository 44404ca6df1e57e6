#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/InvisibleHandConfiguration.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

struct StackGenerationConfiguration;

// The named tunings of the hand generator ("InvisibleHands"), in file order.
struct InvisibleHandsConfiguration {
    static constexpr std::string_view ConfigName = "invisible_hand_config";
    static constexpr std::string_view ResourceName = "InvisibleHandConfiguration";
    static constexpr std::string_view TypeName = "InvisibleHandsConfiguration";

    OrderedMap<std::string, InvisibleHandConfiguration> InvisibleHands;

    // The tuning a level names: the entry of that name; otherwise the entry at the
    // position the name gives as a decimal integer (0 when it is none); null when
    // there is no such entry.
    const InvisibleHandConfiguration* Choose(const std::optional<std::string>& levelHand) const;

    // Each tuning's problems, prefixed with its name; with the patterns also the pattern
    // weights each tuning cannot make (a factor missing from a stack table entry, a
    // pattern letter that is a chip symbol). Empty when the record can run.
    std::vector<std::string> Validate(const StackGenerationConfiguration* patterns = nullptr) const;

    // The record from JSON text; none (logged) when the text is no JSON object.
    static std::optional<InvisibleHandsConfiguration> Parse(std::string_view text);
};

void from_json(const nlohmann::ordered_json& json, InvisibleHandsConfiguration& c);

} // namespace Client::Runtime
