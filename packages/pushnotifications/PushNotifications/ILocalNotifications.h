#pragma once

#include "engine/Core/Event.h"
#include "packages/pushnotifications/PushNotifications/NotificationData.h"

namespace SolVendar::PushNotifications {

// The receiver of the game's own local notifications (it schedules none).
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    Engine::Event<const NotificationData&> OnNotificationOpened;
    Engine::Event<const NotificationData&> OnNotificationReceived;
    virtual void Init() = 0;
};

} // namespace SolVendar::PushNotifications
