#pragma once

#include <optional>
#include <string>

#include "engine/Core/Event.h"
#include "packages/pushnotifications/PushNotifications/NotificationData.h"
#include "packages/pushnotifications/PushNotifications/PushNotificationsConfig.h"

namespace SolVendar::PushNotifications {

// The device's remote-push receiver. Init starts it and requests a token, which arrives
// later through OnPushTokenChanged; PushToken is the last token the device stored.
class IRemotePushNotifications {
public:
    virtual ~IRemotePushNotifications() = default;
    Engine::Event<const NotificationData&> OnPushNotificationOpened;
    Engine::Event<const NotificationData&> OnPushNotificationReceived;
    Engine::Event<const std::optional<std::string>&> OnPushTokenChanged;
    virtual std::optional<std::string> PushToken() const = 0;
    virtual std::optional<std::string> UserId() const = 0;
    virtual void Init(const PushNotificationsConfig& config) = 0;
};

} // namespace SolVendar::PushNotifications
