#pragma once

#include "packages/pushnotifications/PushNotifications/ILocalNotifications.h"

namespace SolVendar::PushNotifications {

// No local notifications: its events are never raised.
class DummyLocalNotifications final : public ILocalNotifications {
public:
    void Init() override {}
};

} // namespace SolVendar::PushNotifications
