#pragma once

#include <memory>
#include <optional>

#include "engine/Json/Json.h"
#include "engine/Tasks/Task.h"

namespace SolVendar::PushNotifications {

// The user's answer about push notifications. NotDetermined: never asked.
enum class PermissionStatus { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4 };

// The push notifications as the platform start-up needs them; the token sender and the
// notification events grow here later.
class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;
    virtual void Init() = 0;
    // Read at every call.
    virtual PermissionStatus GetPermissionStatus() const = 0;
    // Asks the user; completes with whether the permission is granted.
    virtual Engine::Task<bool> AskForPermissionsAsync() = 0;
    // Opens the operating system's notification settings page of the application.
    virtual void OpenNativeNotificationSettings() = 0;
};

// Joins a permissions component, the remote-notification component and a tag manager that does
// nothing. Init loads the built-in "PushNotificationsConfig"; when it is missing (or not a
// JSON object) it writes one error entry and does nothing else.
class PushNotifications : public IPushNotifications {
public:
    static constexpr const char* ConfigResource = "PushNotificationsConfig";

    // The stored answer, in the current runtime's settings (an unknown number reads as never asked).
    static constexpr const char* PermissionStatusKey = "SVD_PushNotifications_PermissionStatus";

    void Init() override;
    // The configuration Init read; none before Init or when it was missing.
    const std::optional<Engine::Json>& Config() const noexcept { return m_config; }

    PermissionStatus GetPermissionStatus() const override;
    // The stand-in's dialog: while never asked, the scripted answer (Authorized or Denied) is
    // stored and the task completes with it at once; once answered, no dialog, the task
    // completes with whether the stored status is Authorized. Every call is counted.
    Engine::Task<bool> AskForPermissionsAsync() override;
    // There is no such page here: logged and counted.
    void OpenNativeNotificationSettings() override;

    bool ScriptedAnswer = true;
    int NotificationSettingsOpened() const noexcept { return m_settingsOpened; }
    int PermissionRequests() const noexcept { return m_requests; }
    int DialogsShown() const noexcept { return m_dialogs; }

private:
    std::optional<Engine::Json> m_config;
    int m_requests = 0;
    int m_dialogs = 0;
    int m_settingsOpened = 0;
};

struct PushNotificationsFactory final {
    static std::shared_ptr<IPushNotifications> Create();
};

} // namespace SolVendar::PushNotifications
