#pragma once

#include "engine/Core/Event.h"
#include "engine/Tasks/Task.h"
#include "packages/pushnotifications/PushNotifications/PermissionStatus.h"

namespace SolVendar::PushNotifications {

// The device's notification permission.
// - RequestPermission shows the system dialog when the system still allows one and
//   completes with the resulting status.
// - Init starts watching for changes; it may raise PermissionStatusChanged at once.
class IPushNotificationsPermissions {
public:
    virtual ~IPushNotificationsPermissions() = default;
    Engine::Event<PermissionStatus> PermissionStatusChanged;
    virtual Engine::Task<PermissionStatus> RequestPermission() = 0;
    virtual PermissionStatus GetPermissionStatus() const = 0;
    virtual void Init() = 0;
};

} // namespace SolVendar::PushNotifications
