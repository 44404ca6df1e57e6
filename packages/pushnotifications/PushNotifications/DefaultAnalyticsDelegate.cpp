/*
 * Turns push reports into platform analytics events. Both permission reports go out directly,
 * while received and opened notifications share LogNotification, which first cuts the payload down
 * with GetPayloadForAnalytics.
 */
#include "packages/pushnotifications/PushNotifications/DefaultAnalyticsDelegate.h"

namespace SolVendar::PushNotifications {

void DefaultAnalyticsDelegate::LogPermissionAuthorized() {
    // The facade is fetched anew for each report, not kept from construction, so the report uses
    // the facade and game type current at that moment.
    Analytics::Analytics& analytics = m_analytics();
    analytics.LogEvent("PushNotification_Permission_Authorized", std::nullopt, std::nullopt, analytics.GameType, std::nullopt,
                       std::shared_ptr<Analytics::ObjectPayload>());
}

void DefaultAnalyticsDelegate::LogPermissionDenied() {
    Analytics::Analytics& analytics = m_analytics();
    analytics.LogEvent("PushNotification_Permission_Denied", std::nullopt, std::nullopt, analytics.GameType, std::nullopt,
                       std::shared_ptr<Analytics::ObjectPayload>());
}

void DefaultAnalyticsDelegate::LogNotificationReceived(const Engine::Json& payload) { LogNotification("PushNotification_Received", payload); }
void DefaultAnalyticsDelegate::LogNotificationOpened(const Engine::Json& payload) { LogNotification("PushNotification_Opened", payload); }

void DefaultAnalyticsDelegate::LogNotification(const char* eventName, const Engine::Json& payload) {
    Analytics::Analytics& analytics = m_analytics();
    analytics.LogEvent(eventName, std::string("type"), std::nullopt, analytics.GameType, std::string("Notification"),
                       Analytics::PayloadFromJson(GetPayloadForAnalytics(payload)));
}

// Custom data other than the template id stays out of analytics: {"template_id": 7, "text": "hi"}
// becomes {"template_id": 7}. The value is copied as it stands, whatever its JSON type.
Engine::Json DefaultAnalyticsDelegate::GetPayloadForAnalytics(const Engine::Json& payload) {
    Engine::Json result = Engine::Json::object();
    // Anything but an object, such as an array, gives an empty result.
    if (payload.is_object()) {
        const auto found = payload.find("template_id");
        if (found != payload.end()) result["template_id"] = *found;
    }
    return result;
}

} // namespace SolVendar::PushNotifications
