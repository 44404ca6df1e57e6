#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "packages/popups/Popups/PopupTriggerConfig.h"

namespace SolVendar::Popups {

// Reads of the remote "popups", anew at each call.
class PopupsTriggerConfigHelper final {
public:
    static constexpr const char* RemoteKey = "popups";

    // The counts a popup is tested with.
    struct TriggerCondition {
        std::int32_t AppStart = 0;
        std::int32_t GameStart = 0;
        bool operator==(const TriggerCondition&) const = default;
        // "AppStart: {0}, GameStart: {1}"
        std::string ToString() const;
    };

    // None without a record; a value that does not convert is logged by the remote
    // configuration and reads as none.
    static std::optional<PopupTriggerConfig> GetConfig();
    // The record's order; empty without a record or an order.
    static std::vector<std::string> PopupOrder();
    // True when a condition of the popup's trigger holds both counts; each condition tried is
    // logged from the Info level. "order" is not looked at.
    static bool CanShowPopup(const std::string& popupName, TriggerCondition condition);

    PopupsTriggerConfigHelper() = delete;
};

} // namespace SolVendar::Popups
