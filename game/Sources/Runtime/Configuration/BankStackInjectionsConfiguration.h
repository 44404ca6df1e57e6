#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

enum class StopItemsGenerationType : int { None = 0, Board = 1, BoardBank = 2 };
enum class MixedObjectsSelectionType : int { Random = 0, Rotation = 1, NearFirst = 2, FarFirst = 3, Weighted = 4 };
enum class MixedObjectsBankType : int { Allow = 0, Denied = 1, Random = 2 };

// One gem-injection rule; the enums travel as their numbers (other numbers are kept
// and take the documented "any other value" paths).
struct BankStackInjectionConfiguration {
    float InjectChancePower = 0.0f;
    float InjectChanceMin = 0.0f;
    float InjectChanceMax = 0.0f;
    int InjectBRCMin = 0;
    int InjectBRCMax = 0; // -1: no last
    StopItemsGenerationType StopItemsGeneration = StopItemsGenerationType::None;
    MixedObjectsSelectionType MixedObjectsSelection = MixedObjectsSelectionType::Random;
    MixedObjectsBankType MixedObjectsBank = MixedObjectsBankType::Allow;
    float MixedObjectsBankRandom = 0.0f;
};

void from_json(const nlohmann::ordered_json& json, BankStackInjectionConfiguration& c);

// The gem-injection rules with the position weights and gem counts they share.
struct BankStackInjectionsConfiguration {
    static constexpr std::string_view ConfigName = "bank_stack_injection_configuration";
    static constexpr std::string_view ResourceName = "BankStackInjectionConfiguration";
    static constexpr std::string_view TypeName = "BankStackInjectionsConfiguration";

    OrderedMap<std::string, BankStackInjectionConfiguration> BankStackInjections;
    OrderedMap<int, std::vector<int>> Positions; // free-cells threshold -> weights of positions 0..5
    OrderedMap<int, int> Number;                 // gems per stack -> weight

    // What the injection cannot run with: no rule, no "Number" entry, no "Positions"
    // key 0. One line per problem; empty when the record can run.
    std::vector<std::string> Validate() const;

    static std::optional<BankStackInjectionsConfiguration> Parse(std::string_view text);
};

void from_json(const nlohmann::ordered_json& json, BankStackInjectionsConfiguration& c);

} // namespace Client::Runtime
