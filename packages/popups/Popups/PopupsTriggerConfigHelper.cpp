/*
 * Reads the remote popup record and tests the counters against it. Each call fetches the record
 * again and nothing is cached, so callers see the current configuration. A missing record, order
 * or trigger table yields no popups, not an error.
 */
#include "packages/popups/Popups/PopupsTriggerConfigHelper.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Json/StrictJsonReading.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/SDK/SDK.h"

namespace SolVendar::Popups {

std::string PopupsTriggerConfigHelper::TriggerCondition::ToString() const {
    return fmt::format("AppStart: {}, GameStart: {}", AppStart, GameStart);
}

std::optional<PopupTriggerConfig> PopupsTriggerConfigHelper::GetConfig() {
    // A value of the wrong type makes the reading fail, so the whole record reads as none.
    Engine::StrictJsonReading strict;
    // The strict reading guard is destroyed only after the return value is built, so it covers the
    // whole read.
    return SDK::RemoteConfig().GetObject<std::optional<PopupTriggerConfig>>(RemoteKey);
}

std::vector<std::string> PopupsTriggerConfigHelper::PopupOrder() {
    std::optional<PopupTriggerConfig> config = GetConfig();
    if (!config || !config->Order) return {};
    return std::move(*config->Order);
}

bool PopupsTriggerConfigHelper::CanShowPopup(const std::string& popupName, TriggerCondition condition) {
    const std::optional<PopupTriggerConfig> config = GetConfig();
    if (!config || !config->PopupTriggers) return false;
    const auto trigger = config->PopupTriggers->find(popupName);
    if (trigger == config->PopupTriggers->end() || !trigger->second.Conditions) return false;
    // Lets the log line print an absent list as empty; the match itself rejects such an entry
    // below.
    static const std::vector<std::int32_t> none;
    for (const auto& entry : *trigger->second.Conditions) {
        const std::vector<std::int32_t>& appStarts = entry.AppStart ? *entry.AppStart : none;
        const std::vector<std::int32_t>& gameStarts = entry.GameStart ? *entry.GameStart : none;
        Logger::Log("[SVDSDK][Popups] > AppStart: {} in [{}], GameStart: {} in [{}]", condition.AppStart, fmt::join(appStarts, ", "),
                    condition.GameStart, fmt::join(gameStarts, ", "));
        // An absent list is no wildcard: the entry can never match, and the next alternative is
        // tried.
        if (!entry.AppStart || !entry.GameStart) continue;
        const bool app = std::find(appStarts.begin(), appStarts.end(), condition.AppStart) != appStarts.end();
        const bool game = std::find(gameStarts.begin(), gameStarts.end(), condition.GameStart) != gameStarts.end();
        // Counts must equal a listed value. With app_starts [1, 3] and game_starts [0], counts 3
        // and 0 match, while 2 and 0 or 4 and 0 do not.
        if (app && game) return true;
    }
    return false;
}

} // namespace SolVendar::Popups
