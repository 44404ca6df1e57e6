#pragma once

#include "packages/pushnotifications/PushNotifications/IRemotePushNotifications.h"

namespace SolVendar::PushNotifications {

// No remote push: no token, no user id, no events.
class DummyRemotePushNotifications final : public IRemotePushNotifications {
public:
    std::optional<std::string> PushToken() const override { return std::nullopt; }
    std::optional<std::string> UserId() const override { return std::nullopt; }
    void Init(const PushNotificationsConfig&) override {}
};

} // namespace SolVendar::PushNotifications
