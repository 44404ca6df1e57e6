#pragma once

#include <memory>
#include <optional>

#include "engine/Json/Json.h"

namespace SolVendar::PushNotifications {

// The push notifications as the platform start-up needs them; permissions, the token sender
// and the notification events grow here later.
class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;
    virtual void Init() = 0;
};

// Joins a permissions component, the remote-notification component and a tag manager that does
// nothing. Init loads the built-in "PushNotificationsConfig"; when it is missing (or not a
// JSON object) it writes one error entry and does nothing else.
class PushNotifications : public IPushNotifications {
public:
    static constexpr const char* ConfigResource = "PushNotificationsConfig";

    void Init() override;
    // The configuration Init read; none before Init or when it was missing.
    const std::optional<Engine::Json>& Config() const noexcept { return m_config; }

private:
    std::optional<Engine::Json> m_config;
};

struct PushNotificationsFactory final {
    static std::shared_ptr<IPushNotifications> Create();
};

} // namespace SolVendar::PushNotifications
