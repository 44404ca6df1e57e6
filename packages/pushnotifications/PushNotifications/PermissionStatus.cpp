/*
 * Maps a permission status to its fixed English name, used in the permission log line. The views
 * point at string literals, so they stay valid for the whole run.
 */
#include "packages/pushnotifications/PushNotifications/PermissionStatus.h"

namespace SolVendar::PushNotifications {

std::string_view ToString(PermissionStatus status) noexcept {
    switch (status) {
    case PermissionStatus::NotDetermined: return "NotDetermined";
    case PermissionStatus::Denied: return "Denied";
    case PermissionStatus::Authorized: return "Authorized";
    case PermissionStatus::Provisional: return "Provisional";
    case PermissionStatus::Ephemeral: return "Ephemeral";
    }
    return "Unknown";
}

} // namespace SolVendar::PushNotifications
