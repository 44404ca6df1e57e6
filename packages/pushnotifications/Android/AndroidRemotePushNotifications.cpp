/*
 * Connects the notification-manager plug-in to the game's push events. Commands go out by method
 * name, and answers come back through a callbacks component that Init subscribes to before it asks
 * for a token. Tokens are stored and announced, failures lead to a delayed new request, and
 * arriving messages pass a permission test. The notification that opened the application is polled
 * instead, at Init and at focus gains, and ConvertFrom builds the data for both notification
 * events.
 */
#include "packages/pushnotifications/Android/AndroidRemotePushNotifications.h"

#include <chrono>
#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"
#include "packages/pushnotifications/Android/INotificationManagerPlugin.h"
#include "packages/pushnotifications/Android/NotificationText.h"
#include "packages/pushnotifications/Android/PushNotificationsLifecycleHelper.h"
#include "packages/pushnotifications/PushNotifications/PushLogger.h"

namespace SolVendar::PushNotifications {

namespace {

using Plugin = INotificationManagerPlugin;

// "message_id" of a notification object: none when absent, an error when not a text.
std::optional<std::string> MessageId(const Engine::Json& notification) {
    const auto found = notification.find("message_id");
    if (found == notification.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) throw Engine::FormatError("\"message_id\" is not a text");
    return found->get<std::string>();
}

} // namespace

AndroidRemotePushNotifications::AndroidRemotePushNotifications(std::shared_ptr<IPushNotificationsPermissions> permissions,
                                                               PushNotificationsServices services)
    : m_permissions(std::move(permissions)), m_services(std::move(services)) {}

AndroidRemotePushNotifications::~AndroidRemotePushNotifications() {
    // Ends a retry still waiting in HandleTokenFailedToReceive, which would otherwise ask for a
    // token after this receiver is gone.
    m_lifetime.Cancel();
    // The object outlives scene loads, so it is destroyed here by hand; the reference is empty
    // when Init never ran.
    if (NotificationManagerCallbacksBehaviour* callbacks = m_callbacks.Get()) Engine::Object::Destroy(&callbacks->GetGameObject());
}

std::optional<std::string> AndroidRemotePushNotifications::PushToken() const {
    const Engine::ISettingsStore& settings = m_services.settings();
    // The key is tested first so that a token never stored reads as none and not as some default
    // text.
    if (!settings.HasKey(PushTokenKey)) return std::nullopt;
    return settings.GetString(PushTokenKey);
}

void AndroidRemotePushNotifications::Init(const PushNotificationsConfig&) {
    // The plug-in addresses its messages to this object by name, so it is created before the first
    // plug-in call, and a repeated Init reuses it while it exists.
    if (!m_callbacks) {
        Engine::GameObject& object = Engine::GameObject::Create(Plugin::CallbackObjectName);
        Engine::GameObject::DontDestroyOnLoad(object);
        m_callbacks = &object.AddComponent<NotificationManagerCallbacksBehaviour>();
    }
    m_userId = m_services.installId();
    const std::shared_ptr<Plugin> plugin = Plugin::Current();
    plugin->CallStatic(Plugin::NotificationManagerClass, Plugin::GetInstanceMethod);
    plugin->Call(Plugin::OnApplicationFocusMethod, true);
    NotificationManagerCallbacksBehaviour& callbacks = *m_callbacks.Get();
    m_messageReceived = callbacks.MessageReceived.Connect([this](const std::string& data) { HandleMessageReceived(data); });
    m_tokenReceived = callbacks.TokenReceived.Connect([this](const std::string& token) { HandleTokenReceived(token); });
    m_tokenFailed = callbacks.TokenFailedToReceive.Connect([this] { HandleTokenFailedToReceive().Forget(); });
    // Asked only after the three callbacks are connected, so that no answer arrives unheard.
    plugin->Call(Plugin::RequestTokenMethod);
    m_focus = PushNotificationsLifecycleHelper::Instance().OnFocusChanged.Connect([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    CheckPushWasOpened();
}

void AndroidRemotePushNotifications::HandleTokenReceived(const std::string& token) {
    Engine::ISettingsStore& settings = m_services.settings();
    // Stored before the event, so a listener that calls PushToken already reads the new value.
    settings.SetString(PushTokenKey, token);
    settings.Save();
    OnPushTokenChanged.Invoke(std::optional<std::string>(token));
}

Engine::Task<> AndroidRemotePushNotifications::HandleTokenFailedToReceive() {
    if (m_requestTokenAttempts >= MaxTokenRetries) co_return;
    // Counted before the wait, so the first failure waits 1 * 3000 ms; a fourth finds the count at
    // 3 and returns above. A delivered token does not reset the count.
    ++m_requestTokenAttempts;
    // Taken into a local because the receiver may be destroyed during the wait; nothing after the
    // wait touches a member.
    const Engine::CancellationToken lifetime = m_lifetime.Token();
    try {
        co_await Engine::Delay(std::chrono::milliseconds(TokenRetryStepMs * m_requestTokenAttempts), lifetime);
    } catch (const Engine::OperationCanceledError&) {
        co_return; // the receiver (or the runtime) is gone
    }
    // Covers a cancellation that came after the delay had run out but before this coroutine went
    // on.
    if (lifetime.IsCancellationRequested()) co_return;
    Plugin::Current()->Call(Plugin::RequestTokenMethod);
}

void AndroidRemotePushNotifications::HandleMessageReceived(const std::string& data) {
    // Read anew for each message, so a permission changed in the meantime counts from the next
    // message on.
    const PermissionStatus status = m_permissions->GetPermissionStatus();
    if (status != PermissionStatus::Authorized) {
        PushLogger::Log(fmt::format("Skipping OnPushNotificationReceived, permission status: {}", ToString(status)));
        return;
    }
    if (OnPushNotificationReceived.ListenerCount() > 0) OnPushNotificationReceived.Invoke(ConvertFrom(data));
}

void AndroidRemotePushNotifications::CheckPushWasOpened() {
    const std::optional<std::string> text = Plugin::Current()->CallForText(Plugin::GetLastNotificationIntentMethod);
    if (!text) return;
    std::optional<std::string> messageId;
    try {
        messageId = MessageId(NotificationText::ParseObject(*text));
    } catch (const std::exception& error) {
        // An unreadable text changes nothing: the caller's start-up or focus handling goes on.
        NotificationText::LogUnreadable(*text, error);
        return;
    }
    // The plug-in may hand out the same text at each look: with "m1" kept, another "m1" returns
    // here, while "m2" is kept and reported.
    if (messageId == m_lastMessageId) return;
    // Kept even when nobody listens, so listeners must be connected before Init to hear of the
    // opening notification.
    m_lastMessageId = messageId;
    if (OnPushNotificationOpened.ListenerCount() > 0) OnPushNotificationOpened.Invoke(ConvertFrom(*text));
}

void AndroidRemotePushNotifications::OnApplicationFocus(bool hasFocus) {
    // The plug-in is told of gains and losses alike, and before the look below asks it for the
    // last notification.
    Plugin::Current()->Call(Plugin::OnApplicationFocusMethod, hasFocus);
    if (hasFocus) CheckPushWasOpened();
}

NotificationData AndroidRemotePushNotifications::ConvertFrom(std::string_view text) {
    std::optional<std::string> notificationId;
    Engine::Json payload = Engine::Json::object();
    try {
        const Engine::Json notification = NotificationText::ParseObject(text);
        // Read before the payload so that a bad "data" does not cost the id:
        // {"message_id":"m1","data":5} is logged and gives "m1" with an empty payload.
        notificationId = MessageId(notification);
        const auto data = notification.find("data");
        if (data != notification.end() && !data->is_null()) {
            if (!data->is_object()) throw Engine::FormatError("\"data\" is not an object");
            const auto a = data->find("a");
            if (a != data->end() && !a->is_null()) {
                if (!a->is_object()) throw Engine::FormatError("\"data\" -> \"a\" is not an object");
                // Only this inner object is passed on, not its siblings in "data". When "data" or
                // "a" is absent or null, the payload stays empty and nothing is logged.
                payload = *a;
            }
        }
    } catch (const std::exception& error) {
        NotificationText::LogUnreadable(text, error);
    }
    return NotificationData(std::move(notificationId), std::move(payload));
}

} // namespace SolVendar::PushNotifications
