/*
 * Joins permissions, remote and local receivers, tags, analytics and the token sender into one
 * service. Init connects the handlers and starts the parts; from then on permission and token
 * changes flow to the sender, and notifications flow through the analytics delegate to the public
 * events. All reports read the delegate at that moment, so a replacement takes effect from the
 * next one.
 */
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"

#include <fmt/format.h>

#include "packages/pushnotifications/Android/LocalNotificationsFactory.h"
#include "packages/pushnotifications/PushNotifications/DefaultAnalyticsDelegate.h"
#include "packages/pushnotifications/PushNotifications/PushLogger.h"

namespace SolVendar::PushNotifications {

// Members are initialised in the order the class declares them: m_analyticsDelegate must stay
// declared before m_sender, because it copies services.analytics before services is moved away.
PushNotifications::PushNotifications(std::shared_ptr<IPushNotificationsPermissions> permissions,
                                     std::shared_ptr<IRemotePushNotifications> remotePushNotifications,
                                     std::shared_ptr<ITagManager> tagManager, PushNotificationsServices services)
    : m_permissions(std::move(permissions)),
      m_remote(std::move(remotePushNotifications)),
      m_tagManager(std::move(tagManager)),
      m_analyticsDelegate(std::make_shared<DefaultAnalyticsDelegate>(services.analytics)),
      m_sender(std::move(services)) {}

void PushNotifications::SetAnalyticsDelegate(std::shared_ptr<IPushNotificationsAnalyticsDelegate> analyticsDelegate) {
    // Null is ignored and the present delegate stays, so AnalyticsDelegate can always dereference
    // the pointer.
    if (analyticsDelegate) m_analyticsDelegate = std::move(analyticsDelegate);
}

void PushNotifications::Init() {
    m_config = PushNotificationsConfig::TryLoad();
    if (!m_config) {
        PushLogger::LogError(MissingConfigError);
        return;
    }
    m_sender.Init();
    // Both handlers are connected before the permissions start, since their Init may raise a
    // change at once. The sender is initialised earlier still, because such a change can already
    // send a token.
    m_tokenChanged = m_remote->OnPushTokenChanged.Connect([this](const std::optional<std::string>& token) { OnPushTokenChanged(token); });
    m_permissionChanged = m_permissions->PermissionStatusChanged.Connect([this](PermissionStatus status) { PermissionObserver(status); });
    m_permissions->Init();
    if (m_config->handleLocalNotifications) {
        PushLogger::Log("Subscribe on local notifications callbacks");
        m_local = LocalNotificationsFactory::Create();
        m_localReceived = m_local->OnNotificationReceived.Connect([this](const NotificationData& n) { HandleNotificationReceived(n); });
        m_localOpened = m_local->OnNotificationOpened.Connect([this](const NotificationData& n) { HandleNotificationOpened(n); });
        m_local->Init();
    }
    // Connected before the remote Init, so that a notification raised during it reaches the
    // handlers.
    m_remoteReceived = m_remote->OnPushNotificationReceived.Connect([this](const NotificationData& n) { HandleNotificationReceived(n); });
    m_remoteOpened = m_remote->OnPushNotificationOpened.Connect([this](const NotificationData& n) { HandleNotificationOpened(n); });
    m_remote->Init(*m_config);
    m_tagManager->Init();
    m_sender.SendPushToken(PushToken(), GetPermissionStatus());
}

void PushNotifications::PermissionObserver(PermissionStatus status) {
    PushLogger::Log(fmt::format("Permission status changed to {}", ToString(status)));
    OnPermissionStatusChanged.Invoke(status);
    if (status == PermissionStatus::Denied) {
        m_analyticsDelegate->LogPermissionDenied();
        // A denied permission sends no token, even if the device still stores one.
        m_sender.SendPushToken(std::nullopt, PermissionStatus::Denied);
    } else if (status == PermissionStatus::Authorized) {
        m_analyticsDelegate->LogPermissionAuthorized();
        m_sender.SendPushToken(PushToken(), PermissionStatus::Authorized);
    }
}

void PushNotifications::OnPushTokenChanged(const std::optional<std::string>& token) {
    const PermissionStatus status = GetPermissionStatus();
    // NotDetermined, Provisional and Ephemeral pass as well, so a token arriving before the player
    // has answered is still sent.
    if (status != PermissionStatus::Denied) m_sender.SendPushToken(token, status);
}

Engine::Task<bool> PushNotifications::AskForPermissionsAsync() {
    ++m_permissionRequests;
    PushLogger::Log("Request notification permission");
    if (ScriptedAnswer) co_return *ScriptedAnswer;
    const PermissionStatus status = co_await m_permissions->RequestPermission();
    // Only full authorisation counts: a Provisional result completes with false.
    co_return status == PermissionStatus::Authorized;
}

// Counted before the attempt, so an opening that fails is included.
void PushNotifications::OpenNativeNotificationSettings() {
    ++m_notificationSettingsOpened;
    IPushNotifications::OpenNativeNotificationSettings();
}

void PushNotifications::HandleNotificationReceived(const NotificationData& notification) {
    PushLogger::Log("Push Notification Received");
    m_analyticsDelegate->LogNotificationReceived(notification.Payload);
    OnPushNotificationReceived.Invoke(notification);
}

void PushNotifications::HandleNotificationOpened(const NotificationData& notification) {
    PushLogger::Log("Push Notification Opened.");
    m_analyticsDelegate->LogNotificationOpened(notification.Payload);
    OnPushNotificationOpened.Invoke(notification);
}

} // namespace SolVendar::PushNotifications
