#pragma once

#include "engine/Json/Json.h"

namespace SolVendar::PushNotifications {

// Every analytics report of the push service goes through one of these.
class IPushNotificationsAnalyticsDelegate {
public:
    virtual ~IPushNotificationsAnalyticsDelegate() = default;
    virtual void LogPermissionAuthorized() = 0;
    virtual void LogPermissionDenied() = 0;
    // `payload` is the notification's Payload object.
    virtual void LogNotificationReceived(const Engine::Json& payload) = 0;
    virtual void LogNotificationOpened(const Engine::Json& payload) = 0;
};

} // namespace SolVendar::PushNotifications
