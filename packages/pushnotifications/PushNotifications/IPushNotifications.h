#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Tasks/Task.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsAnalyticsDelegate.h"
#include "packages/pushnotifications/PushNotifications/NotificationData.h"
#include "packages/pushnotifications/PushNotifications/PermissionStatus.h"

namespace SolVendar::PushNotifications {

// The game's one way to notifications: the permission, the push token, received and opened
// notifications, tags.
class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;

    Engine::Event<const NotificationData&> OnPushNotificationOpened;
    Engine::Event<const NotificationData&> OnPushNotificationReceived;
    Engine::Event<PermissionStatus> OnPermissionStatusChanged;

    virtual std::optional<std::string> PushToken() const = 0;
    virtual std::optional<std::string> UserId() const = 0;
    // Read afresh at every call.
    virtual PermissionStatus GetPermissionStatus() const = 0;
    virtual IPushNotificationsAnalyticsDelegate& AnalyticsDelegate() = 0;
    virtual void SetAnalyticsDelegate(std::shared_ptr<IPushNotificationsAnalyticsDelegate> analyticsDelegate) = 0;

    virtual void Init() = 0;
    virtual std::string GetTag(const std::string& tagName) = 0;
    virtual void SetTag(const std::string& tagName, const std::string& tagValue) = 0;
    virtual void DeleteTag(const std::string& tagName) = 0;
    virtual void DeleteAllTags() = 0;
    // Completes with whether the permission is Authorized afterwards; a failing request
    // faults the task.
    virtual Engine::Task<bool> AskForPermissionsAsync() = 0;

    // The system's notification settings of the application.
    virtual void OpenNativeNotificationSettings();
};

} // namespace SolVendar::PushNotifications
