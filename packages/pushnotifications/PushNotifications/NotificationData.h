#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Json/Json.h"

namespace SolVendar::PushNotifications {

// One received or opened notification as the device layer read it: its id (none when it
// has none) and its custom data, an empty object when it has none or reading it failed.
class NotificationData final {
public:
    NotificationData(std::optional<std::string> notificationId, Engine::Json payload)
        : NotificationId(std::move(notificationId)), Payload(payload.is_object() ? std::move(payload) : Engine::Json::object()) {}

    std::optional<std::string> NotificationId;
    Engine::Json Payload;
};

} // namespace SolVendar::PushNotifications
