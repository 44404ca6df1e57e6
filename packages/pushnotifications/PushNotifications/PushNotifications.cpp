#include "packages/pushnotifications/PushNotifications/PushNotifications.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar::PushNotifications {

void PushNotifications::Init() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ConfigResource);
    std::optional<Engine::Json> config;
    if (text) {
        Engine::Json parsed = Engine::Json::parse(*text, nullptr, false);
        if (parsed.is_object()) config = std::move(parsed);
    }
    if (!config) {
        Engine::Log::Error("{}", "[SVDSDK][PushNotifications] PushNotificationsConfig is missing");
        return;
    }
    m_config = std::move(config);
}

void PushNotifications::OpenNativeNotificationSettings() {
    ++m_settingsOpened;
    Engine::Log::Info("{}", "[SVDSDK][PushNotifications] The system's notification settings would open here");
}

PermissionStatus PushNotifications::GetPermissionStatus() const {
    const int stored = Engine::Runtime::Current().Settings().GetInt(PermissionStatusKey, 0);
    if (stored < 0 || stored > static_cast<int>(PermissionStatus::Ephemeral)) return PermissionStatus::NotDetermined;
    return static_cast<PermissionStatus>(stored);
}

Engine::Task<bool> PushNotifications::AskForPermissionsAsync() {
    ++m_requests;
    Engine::TaskCompletionSource<bool> answer;
    const PermissionStatus status = GetPermissionStatus();
    if (status != PermissionStatus::NotDetermined) {
        answer.SetResult(status == PermissionStatus::Authorized);
        return answer.Task();
    }
    ++m_dialogs;
    const PermissionStatus given = ScriptedAnswer ? PermissionStatus::Authorized : PermissionStatus::Denied;
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    settings.SetInt(PermissionStatusKey, static_cast<int>(given));
    settings.Save();
    answer.SetResult(ScriptedAnswer);
    return answer.Task();
}

std::shared_ptr<IPushNotifications> PushNotificationsFactory::Create() { return std::make_shared<PushNotifications>(); }

} // namespace SolVendar::PushNotifications
