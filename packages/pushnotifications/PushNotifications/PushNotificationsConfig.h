#pragma once

#include <optional>
#include <string>

#include "engine/Json/JsonFields.h"

namespace SolVendar::PushNotifications {

// The built-in settings asset "PushNotificationsConfig". Only handleLocalNotifications is
// read: it switches the reporting of local notifications on.
struct PushNotificationsConfig {
    static constexpr const char* ResourceName = "PushNotificationsConfig";

    std::string oneSignalAppId;
    bool disableInFocusNotifications = false;
    bool handleLocalNotifications = false;

    // The asset from the built-in resources; none when it is missing or not a readable object.
    static std::optional<PushNotificationsConfig> TryLoad();
};
HEX_JSON_FIELDS(PushNotificationsConfig, (oneSignalAppId, "oneSignalAppId"),
                (disableInFocusNotifications, "disableInFocusNotifications"), (handleLocalNotifications, "handleLocalNotifications"));

} // namespace SolVendar::PushNotifications
