#pragma once

#include "engine/Core/Event.h"
#include "packages/pushnotifications/Android/IDeviceNotificationCenter.h"
#include "packages/pushnotifications/PushNotifications/ILocalNotifications.h"

namespace SolVendar::PushNotifications {

// The receiver of the game's local notifications over the device's notification service:
// arriving ones are reported while somebody listens; the one that opened the application is
// reported once (an id equal to the previous one, 0 at first, is not) and then cancelled by
// id. Init looks once, every focus gain again.
class AndroidLocalNotifications final : public ILocalNotifications {
public:
    void Init() override;

    // The id as decimal text; the data text, when not empty, read as a JSON object (an
    // unreadable one is logged and gives an empty payload).
    static NotificationData ConvertFrom(const DeviceNotification& notification);

    int PreviousNotificationId() const noexcept { return m_previousNotificationId; }

private:
    void CheckPushWasOpened();

    int m_previousNotificationId = 0;
    Engine::Connection m_received;
    Engine::Connection m_focus;
};

} // namespace SolVendar::PushNotifications
