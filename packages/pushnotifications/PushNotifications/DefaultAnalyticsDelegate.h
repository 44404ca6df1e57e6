#pragma once

#include <functional>
#include <memory>

#include "packages/platform/Analytics/Analytics.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsAnalyticsDelegate.h"

namespace SolVendar::PushNotifications {

// The reports as platform analytics events: "PushNotification_Permission_Authorized" and
// "..._Denied" without payload; "PushNotification_Received" and "..._Opened" with argument
// type "type", screen "Notification" and only the notification's "template_id" (when it has
// one) as payload. Each takes the facade's current game type.
class DefaultAnalyticsDelegate final : public IPushNotificationsAnalyticsDelegate {
public:
    explicit DefaultAnalyticsDelegate(std::function<Analytics::Analytics&()> analytics) : m_analytics(std::move(analytics)) {}

    void LogPermissionAuthorized() override;
    void LogPermissionDenied() override;
    void LogNotificationReceived(const Engine::Json& payload) override;
    void LogNotificationOpened(const Engine::Json& payload) override;

    // A new object holding the payload's "template_id" alone, or empty without one.
    static Engine::Json GetPayloadForAnalytics(const Engine::Json& payload);

private:
    void LogNotification(const char* eventName, const Engine::Json& payload);

    std::function<Analytics::Analytics&()> m_analytics;
};

} // namespace SolVendar::PushNotifications
