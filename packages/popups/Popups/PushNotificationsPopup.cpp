/*
 * Decides when the system's permission request is due and runs it. ShouldShow needs both the
 * remote trigger and a status that is still open; Show can put a prompt, the virtual
 * ShowPreemptivePopup, in front of the request.
 */
#include "packages/popups/Popups/PushNotificationsPopup.h"

#include "packages/platform/Logging/Logger.h"
#include "packages/platform/SDK/SDK.h"

namespace SolVendar::Popups {

using PushNotifications::PermissionStatus;

bool PushNotificationsPopup::ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) {
    if (!PopupsTriggerConfigHelper::CanShowPopup(Name(), condition)) return false;
    const PermissionStatus status = SDK::PushNotifications().GetPermissionStatus();
    Logger::Log("[SVDSDK][Popups] > PermissionStatus: {} in [NotDetermined, Provisional]", PushNotifications::ToString(status));
    return status == PermissionStatus::NotDetermined || status == PermissionStatus::Provisional;
}

bool PushNotificationsPopup::ShouldShowPreemptivePopup() {
    return SDK::RemoteConfig().GetBoolWithExplicitDefaultValue("should_show_push_preemptive_popup", false);
}

// With this answer Show goes on to the system request whatever the remote switch says; only an
// override can stop it.
Engine::Task<bool> PushNotificationsPopup::ShowPreemptivePopup() { co_return true; }

Engine::Task<> PushNotificationsPopup::Show(std::string) {
    if (ShouldShowPreemptivePopup()) {
        const bool ok = co_await ShowPreemptivePopup();
        // A declined prompt ends here, before the system request has been made.
        if (!ok) co_return;
    }
    (void)co_await SDK::PushNotifications().AskForPermissionsAsync();
}

} // namespace SolVendar::Popups
