#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Time/TimeSpan.h"

namespace Client::Runtime {

// One local notification as the device shows it.
struct LocalNotification {
    std::string Title;
    std::string Text;
    std::optional<std::string> Data; // handed back when the player opens the game through it
};

// How a shown notification presents itself; flags.
enum class NotificationPresentation : unsigned { None = 0, Alert = 1, Sound = 2, Badge = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

// The device's local-notification service.
class ILocalNotifications {
public:
    using ReceivedHandler = std::function<void(const LocalNotification&)>;

    virtual ~ILocalNotifications() = default;
    virtual void Initialize(NotificationPresentation presentation, const NotificationChannel& channel) = 0;
    // Fires once, `delay` after now, in the channel.
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId, Engine::TimeSpan delay) = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    // The notification the application was opened from; none for an ordinary start.
    virtual std::optional<LocalNotification> LaunchNotification() const = 0;
    // A notification that arrives while the game runs.
    virtual Engine::Connection NotificationReceived(ReceivedHandler handler) = 0;
};

} // namespace Client::Runtime
