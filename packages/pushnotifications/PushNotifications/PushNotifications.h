#pragma once

#include <memory>
#include <optional>
#include <string>

#include "packages/pushnotifications/PushNotifications/ILocalNotifications.h"
#include "packages/pushnotifications/PushNotifications/IPushNotifications.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/IRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/ITagManager.h"
#include "packages/pushnotifications/PushNotifications/PushNotificationsConfig.h"
#include "packages/pushnotifications/PushNotifications/PushNotificationsServices.h"
#include "packages/pushnotifications/PushNotifications/PushTokenSender.h"

namespace SolVendar::PushNotifications {

// The push service over the device's permissions, remote receiver and tag manager.
// - Init (once) loads "PushNotificationsConfig"; without it one error line and nothing
//   else starts. Otherwise: the sender's client, the token and permission subscriptions,
//   the permissions' Init, the local receiver when handleLocalNotifications, the remote
//   receiver's notifications and Init, the tags' Init, then one SendPushToken of the
//   current token and status.
// - A permission change raises OnPermissionStatusChanged, then reports Denied (analytics,
//   token null) or Authorized (analytics, the stored token); others nothing more.
// - A new token is sent unless the status is Denied.
// - Notifications: analytics first, then the event.
// - Before Init (or without the config) the properties and AskForPermissionsAsync work,
//   but nothing is raised or sent.
// - Every AskForPermissionsAsync and OpenNativeNotificationSettings is counted; with
//   ScriptedAnswer set a request completes with it at once, the device not asked.
class PushNotifications final : public IPushNotifications {
public:
    static constexpr const char* MissingConfigError =
        "Failed to initialize. Failed to load config\nPlease go to Edit -> ProjectSettings -> Solvendar -> PushNotifications and configure "
        "settings";

    PushNotifications(std::shared_ptr<IPushNotificationsPermissions> permissions,
                      std::shared_ptr<IRemotePushNotifications> remotePushNotifications, std::shared_ptr<ITagManager> tagManager,
                      PushNotificationsServices services);

    std::optional<std::string> PushToken() const override { return m_remote->PushToken(); }
    std::optional<std::string> UserId() const override { return m_remote->UserId(); }
    PermissionStatus GetPermissionStatus() const override { return m_permissions->GetPermissionStatus(); }
    IPushNotificationsAnalyticsDelegate& AnalyticsDelegate() override { return *m_analyticsDelegate; }
    void SetAnalyticsDelegate(std::shared_ptr<IPushNotificationsAnalyticsDelegate> analyticsDelegate) override;

    void Init() override;
    std::string GetTag(const std::string& tagName) override { return m_tagManager->GetTag(tagName); }
    void SetTag(const std::string& tagName, const std::string& tagValue) override { m_tagManager->SetTag(tagName, tagValue); }
    void DeleteTag(const std::string& tagName) override { m_tagManager->DeleteTag(tagName); }
    void DeleteAllTags() override { m_tagManager->DeleteAllTags(); }
    Engine::Task<bool> AskForPermissionsAsync() override;
    void OpenNativeNotificationSettings() override;

    std::optional<bool> ScriptedAnswer;
    int PermissionRequests() const noexcept { return m_permissionRequests; }
    int NotificationSettingsOpened() const noexcept { return m_notificationSettingsOpened; }

    // The config Init read; none before Init or when it was missing.
    const std::optional<PushNotificationsConfig>& Config() const noexcept { return m_config; }
    const PushTokenSender& Sender() const noexcept { return m_sender; }

private:
    void PermissionObserver(PermissionStatus status);
    void OnPushTokenChanged(const std::optional<std::string>& token);
    void HandleNotificationReceived(const NotificationData& notification);
    void HandleNotificationOpened(const NotificationData& notification);

    std::shared_ptr<IPushNotificationsPermissions> m_permissions;
    std::shared_ptr<IRemotePushNotifications> m_remote;
    std::shared_ptr<ITagManager> m_tagManager;
    std::shared_ptr<IPushNotificationsAnalyticsDelegate> m_analyticsDelegate;
    PushTokenSender m_sender;
    std::optional<PushNotificationsConfig> m_config;
    std::shared_ptr<ILocalNotifications> m_local;
    Engine::Connection m_tokenChanged;
    Engine::Connection m_permissionChanged;
    Engine::Connection m_localReceived;
    Engine::Connection m_localOpened;
    Engine::Connection m_remoteReceived;
    Engine::Connection m_remoteOpened;
    int m_permissionRequests = 0;
    int m_notificationSettingsOpened = 0;
};

} // namespace SolVendar::PushNotifications
