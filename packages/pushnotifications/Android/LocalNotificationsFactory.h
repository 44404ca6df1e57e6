#pragma once

#include <memory>

#include "packages/pushnotifications/PushNotifications/ILocalNotifications.h"

namespace SolVendar::PushNotifications {

struct LocalNotificationsFactory final {
    // Always a new receiver over the device's notification service.
    static std::shared_ptr<ILocalNotifications> Create();
};

} // namespace SolVendar::PushNotifications
