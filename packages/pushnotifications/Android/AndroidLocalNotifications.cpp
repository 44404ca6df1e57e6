/*
 * Turns device notifications into NotificationData events. Arrivals are passed on as the center
 * raises them, while the notification that opened the application is polled, in Init and at focus
 * gains. Both paths go through ConvertFrom.
 */
#include "packages/pushnotifications/Android/AndroidLocalNotifications.h"

#include <string>

#include "packages/pushnotifications/Android/NotificationText.h"
#include "packages/pushnotifications/Android/PushNotificationsLifecycleHelper.h"

namespace SolVendar::PushNotifications {

void AndroidLocalNotifications::Init() {
    m_received = IDeviceNotificationCenter::Current()->NotificationReceived.Connect([this](const DeviceNotification& notification) {
        if (OnNotificationReceived.ListenerCount() > 0) OnNotificationReceived.Invoke(ConvertFrom(notification));
    });
    m_focus = PushNotificationsLifecycleHelper::Instance().OnFocusChanged.Connect([this](bool hasFocus) {
        if (hasFocus) CheckPushWasOpened();
    });
    CheckPushWasOpened();
}

void AndroidLocalNotifications::CheckPushWasOpened() {
    const std::shared_ptr<IDeviceNotificationCenter> center = IDeviceNotificationCenter::Current();
    const std::optional<DeviceNotification> opened = center->LastOpenedNotification();
    // The center may answer the same notification at each look: after id 7 was reported, 7 returns
    // here and 8 goes through.
    if (!opened || opened->id == m_previousNotificationId) return;
    if (OnNotificationOpened.ListenerCount() > 0) OnNotificationOpened.Invoke(ConvertFrom(*opened));
    // The id is kept and the notification cancelled even when nobody listens, so listeners must be
    // connected before Init to hear of the opening one.
    m_previousNotificationId = opened->id;
    center->Cancel(opened->id);
}

NotificationData AndroidLocalNotifications::ConvertFrom(const DeviceNotification& notification) {
    Engine::Json payload = Engine::Json::object();
    if (!notification.data.empty()) {
        try {
            // The assignment happens only after a successful parse, so a throw leaves the empty
            // object in place.
            payload = NotificationText::ParseObject(notification.data);
        } catch (const std::exception& error) {
            NotificationText::LogUnreadable(notification.data, error);
        }
    }
    return NotificationData(std::to_string(notification.id), std::move(payload));
}

} // namespace SolVendar::PushNotifications
