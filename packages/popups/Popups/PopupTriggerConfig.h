#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"

namespace SolVendar::Popups {

// The remote configuration's "popups": the order in which the start-up popups are considered
// and, per popup, the counter combinations at which it is due.
struct PopupTriggerConfig {
    struct PopupTrigger {
        // Holds when both lists hold the current counts.
        struct Condition {
            std::optional<std::vector<std::int32_t>> AppStart;
            std::optional<std::vector<std::int32_t>> GameStart;
        };
        // Alternatives: one matching condition is enough.
        std::optional<std::vector<Condition>> Conditions;
    };

    std::optional<std::vector<std::string>> Order;
    std::optional<std::map<std::string, PopupTrigger>> PopupTriggers;
};

HEX_JSON_FIELDS(PopupTriggerConfig::PopupTrigger::Condition, (AppStart, "app_starts"), (GameStart, "game_starts"));
HEX_JSON_FIELDS(PopupTriggerConfig::PopupTrigger, (Conditions, "conditions"));
HEX_JSON_FIELDS(PopupTriggerConfig, (Order, "order"), (PopupTriggers, "triggers"));

} // namespace SolVendar::Popups
