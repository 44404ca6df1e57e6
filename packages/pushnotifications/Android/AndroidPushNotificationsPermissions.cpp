/*
 * Answers the notification permission from two sources: a stored mark that this installation has
 * asked, and the device's own status number. GetPermissionStatus lets a missing mark override the
 * device. RequestPermission sets the mark, polls the device for the answer and hands the mapped
 * result to the base, which stores it and raises the event if it changed.
 */
#include "packages/pushnotifications/Android/AndroidPushNotificationsPermissions.h"

#include <chrono>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Tasks/Delay.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "packages/pushnotifications/Android/IDeviceNotificationCenter.h"

namespace SolVendar::PushNotifications {

PermissionStatus AndroidPushNotificationsPermissions::Map(int status) {
    switch (status) {
    case IDeviceNotificationCenter::NotRequested:
    case IDeviceNotificationCenter::RequestPending: return PermissionStatus::NotDetermined;
    case IDeviceNotificationCenter::Allowed: return PermissionStatus::Authorized;
    case IDeviceNotificationCenter::Denied:
    case IDeviceNotificationCenter::DeniedDoNotAskAgain:
    case IDeviceNotificationCenter::NotificationsBlockedForApp: return PermissionStatus::Denied;
    default: break;
    }
    // Reached by numbers outside 0 to 5: a 6 throws instead of passing for a denial.
    throw Engine::ArgumentOutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'status')\nActual value was " +
                                          std::to_string(status) + ".");
}

bool AndroidPushNotificationsPermissions::PermissionWasRequested() const {
    return SettingsStoreEx::GetBool(Settings(), PermissionWasRequestedKey, false);
}

void AndroidPushNotificationsPermissions::SetPermissionWasRequested(bool requested) {
    Engine::ISettingsStore& settings = Settings();
    SettingsStoreEx::SetBool(settings, PermissionWasRequestedKey, requested);
    settings.Save();
}

PermissionStatus AndroidPushNotificationsPermissions::GetPermissionStatus() const {
    // Without this test a device that allows posting from the start would read as Authorized
    // before the player was asked.
    if (!PermissionWasRequested()) return PermissionStatus::NotDetermined;
    return Map(IDeviceNotificationCenter::Current()->PermissionToPost());
}

Engine::Task<PermissionStatus> AndroidPushNotificationsPermissions::RequestPermission() {
    // Marked before the request starts, so from here on GetPermissionStatus reports what the
    // device says.
    SetPermissionWasRequested(true);
    const std::function<int()> request = IDeviceNotificationCenter::Current()->RequestPermission();
    // The first read comes without a wait, so an answer that is already there completes the task
    // without suspending it.
    int status = request();
    // One read per pass of the main thread's timers (the shortest wait there is).
    while (status == IDeviceNotificationCenter::RequestPending) {
        co_await Engine::Delay(std::chrono::milliseconds(1));
        // Reads the request already running; calling the center's RequestPermission again would
        // start another one.
        status = request();
    }
    const PermissionStatus mapped = Map(status);
    CheckPermissionStatusChanged(mapped);
    co_return mapped;
}

} // namespace SolVendar::PushNotifications
