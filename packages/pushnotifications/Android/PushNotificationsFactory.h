#pragma once

#include <memory>

#include "packages/pushnotifications/PushNotifications/IPushNotifications.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/PushNotificationsServices.h"

namespace SolVendar::PushNotifications {

// The composition of the push service: one permissions object shared by the service and
// the remote receiver, the tag manager that stores nothing.
struct PushNotificationsFactory final {
    static std::shared_ptr<IPushNotifications> Create(const PushNotificationsServices& services);
};

struct PushNotificationsPermissionsFactory final {
    // Always a new permissions object over the device's notification service.
    static std::shared_ptr<IPushNotificationsPermissions> Create(const PushNotificationsServices& services);
};

} // namespace SolVendar::PushNotifications
