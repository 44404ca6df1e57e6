/*
 * Raises PermissionStatusChanged when the status differs from the stored one. Init and focus gains
 * ask the derived class through GetPermissionStatus; a derived class can also hand in a status
 * itself.
 */
#include "packages/pushnotifications/Android/EnginePushNotificationsPermissions.h"

#include "packages/pushnotifications/Android/PushNotificationsLifecycleHelper.h"

namespace SolVendar::PushNotifications {

void EnginePushNotificationsPermissions::Init() {
    // Can raise the event at once, for a change made while the application was closed.
    CheckPermissionStatusChanged(GetPermissionStatus());
    m_focus = PushNotificationsLifecycleHelper::Instance().OnFocusChanged.Connect([this](bool hasFocus) {
        if (hasFocus) CheckPermissionStatusChanged(GetPermissionStatus());
    });
}

PermissionStatus EnginePushNotificationsPermissions::CachedPermissionStatus() const {
    // With nothing stored this is the status numbered 0, so a first status equal to it raises
    // nothing.
    return static_cast<PermissionStatus>(Settings().GetInt(CachedPermissionStatusKey, 0));
}

void EnginePushNotificationsPermissions::CheckPermissionStatusChanged(PermissionStatus newStatus) {
    if (newStatus == CachedPermissionStatus()) return;
    Engine::ISettingsStore& settings = Settings();
    // Stored before the event, so a listener that leads back here with the same status does not
    // raise it again.
    settings.SetInt(CachedPermissionStatusKey, static_cast<int>(newStatus));
    settings.Save();
    PermissionStatusChanged.Invoke(newStatus);
}

} // namespace SolVendar::PushNotifications
