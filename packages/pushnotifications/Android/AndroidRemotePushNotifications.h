#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "packages/pushnotifications/Android/NotificationManagerCallbacksBehaviour.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/IRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/PushNotificationsServices.h"

namespace SolVendar::PushNotifications {

// The remote-push receiver over the notification-manager plug-in.
// - Init: the persistent callbacks object, the installation id as UserId, "getInstance",
//   "onApplicationFocus True", the callbacks subscribed, "requestToken", the focus watcher
//   subscribed, then one look for the notification that opened the application.
// - A delivered token is stored ("SVD_AndroidRemotePushNotifications_PushToken") before
//   OnPushTokenChanged; a failed request is repeated after 3000, 6000 and 9000 ms, at most
//   three times per process.
// - A notification arriving while the status is not Authorized is dropped with one line.
// - The opening notification is reported once per "message_id" (none: never); a text that
//   cannot be read is logged and changes nothing. Focus gains look again.
class AndroidRemotePushNotifications final : public IRemotePushNotifications {
public:
    static constexpr const char* PushTokenKey = "SVD_AndroidRemotePushNotifications_PushToken";
    static constexpr int MaxTokenRetries = 3;
    static constexpr int TokenRetryStepMs = 3000;

    AndroidRemotePushNotifications(std::shared_ptr<IPushNotificationsPermissions> permissions, PushNotificationsServices services);
    ~AndroidRemotePushNotifications() override;
    AndroidRemotePushNotifications(const AndroidRemotePushNotifications&) = delete;
    AndroidRemotePushNotifications& operator=(const AndroidRemotePushNotifications&) = delete;

    std::optional<std::string> PushToken() const override;
    std::optional<std::string> UserId() const override { return m_userId; }
    void Init(const PushNotificationsConfig& config) override;

    // A remote notification's JSON text: "message_id" as the id, "data" -> "a" as the
    // payload. An unreadable text is logged and gives the id read so far and an empty payload.
    static NotificationData ConvertFrom(std::string_view text);

    const std::optional<std::string>& LastMessageId() const noexcept { return m_lastMessageId; }

private:
    void HandleTokenReceived(const std::string& token);
    Engine::Task<> HandleTokenFailedToReceive();
    void HandleMessageReceived(const std::string& data);
    void CheckPushWasOpened();
    void OnApplicationFocus(bool hasFocus);

    std::shared_ptr<IPushNotificationsPermissions> m_permissions;
    PushNotificationsServices m_services;
    std::optional<std::string> m_userId;
    Engine::Ref<NotificationManagerCallbacksBehaviour> m_callbacks;
    std::optional<std::string> m_lastMessageId;
    int m_requestTokenAttempts = 0;
    Engine::CancellationTokenSource m_lifetime;
    Engine::Connection m_messageReceived;
    Engine::Connection m_tokenReceived;
    Engine::Connection m_tokenFailed;
    Engine::Connection m_focus;
};

} // namespace SolVendar::PushNotifications
