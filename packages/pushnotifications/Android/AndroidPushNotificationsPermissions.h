#pragma once

#include "packages/pushnotifications/Android/EnginePushNotificationsPermissions.h"

namespace SolVendar::PushNotifications {

// The permission over the device's notification service.
// - NotDetermined until the first request on this installation
//   ("SVD_PushNotifications_Android_PermissionWasRequested"), whatever the device allows;
//   then the device's permission to post, mapped by Map.
// - RequestPermission marks the request made, reads the device's request until it is no
//   longer pending (once per main-thread pass), reports a change and completes with the
//   mapped status.
class AndroidPushNotificationsPermissions final : public EnginePushNotificationsPermissions {
public:
    static constexpr const char* PermissionWasRequestedKey = "SVD_PushNotifications_Android_PermissionWasRequested";

    using EnginePushNotificationsPermissions::EnginePushNotificationsPermissions;

    PermissionStatus GetPermissionStatus() const override;
    Engine::Task<PermissionStatus> RequestPermission() override;

    bool PermissionWasRequested() const;
    void SetPermissionWasRequested(bool requested);

    // Not requested and pending: NotDetermined; allowed: Authorized; denied, denied for
    // good, blocked: Denied. Another value throws ArgumentOutOfRangeError naming "status".
    static PermissionStatus Map(int status);
};

} // namespace SolVendar::PushNotifications
