#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Event.h"

namespace SolVendar::PushNotifications {

// One local notification as the device keeps it: its integer id and the free data text
// attached when it was scheduled.
struct DeviceNotification {
    int id = 0;
    std::string data;
};

// The engine's notification service of the device, as the push layer uses it.
class IDeviceNotificationCenter {
public:
    // The device's permission to post, 0 to 5.
    static constexpr int NotRequested = 0;
    static constexpr int Allowed = 1;
    static constexpr int Denied = 2;
    static constexpr int DeniedDoNotAskAgain = 3;
    static constexpr int RequestPending = 4;
    static constexpr int NotificationsBlockedForApp = 5;

    virtual ~IDeviceNotificationCenter() = default;

    virtual int PermissionToPost() = 0;
    // Starts the system's permission request; the answer reads its status, RequestPending
    // while the player has not answered.
    virtual std::function<int()> RequestPermission() = 0;
    // The notification that opened the application, none when none did.
    virtual std::optional<DeviceNotification> LastOpenedNotification() = 0;
    virtual void Cancel(int id) = 0;
    // A notification arriving while the application runs.
    Engine::Event<const DeviceNotification&> NotificationReceived;

    // The process's service; the desktop one unless one was set. Set(nullptr) puts a fresh
    // desktop one back on the next read.
    static std::shared_ptr<IDeviceNotificationCenter> Current();
    static void Set(std::shared_ptr<IDeviceNotificationCenter> center);
};

} // namespace SolVendar::PushNotifications
