#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Notifications/ILocalNotifications.h"

namespace Client::Runtime {

// The Linux stand-in of the device's local notifications: nothing is shown; every call is
// recorded. Scheduled notifications stay pending until a cancel of the scheduled ones;
// Deliver moves the due ones (fire time at or before the clock's UTC now) to the delivered
// list, as the device would show them.
class RecordingLocalNotifications final : public ILocalNotifications {
public:
    struct Scheduled {
        LocalNotification Notification;
        std::string ChannelId;
        Engine::TimeSpan Delay;
        Engine::DateTime FireTime; // UTC
    };

    void Initialize(NotificationPresentation presentation, const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId, Engine::TimeSpan delay) override;
    void CancelAllDeliveredNotifications() override;
    void CancelAllScheduledNotifications() override;
    std::optional<LocalNotification> LaunchNotification() const override { return m_launch; }
    Engine::Connection NotificationReceived(ReceivedHandler handler) override { return m_received.Connect(std::move(handler)); }

    // What tests script.
    void SetLaunchNotification(std::optional<LocalNotification> notification) { m_launch = std::move(notification); }
    void Receive(const LocalNotification& notification) { m_received.Invoke(notification); }
    void Deliver();

    // What was asked.
    int Initializations() const noexcept { return m_initializations; }
    NotificationPresentation Presentation() const noexcept { return m_presentation; }
    const std::optional<NotificationChannel>& Channel() const noexcept { return m_channel; }
    const std::vector<Scheduled>& Pending() const noexcept { return m_pending; }
    const std::vector<Scheduled>& Delivered() const noexcept { return m_delivered; }
    // Every notification ever scheduled, oldest first.
    const std::vector<Scheduled>& History() const noexcept { return m_history; }
    int DeliveredCancels() const noexcept { return m_deliveredCancels; }
    int ScheduledCancels() const noexcept { return m_scheduledCancels; }

private:
    int m_initializations = 0;
    NotificationPresentation m_presentation = NotificationPresentation::None;
    std::optional<NotificationChannel> m_channel;
    std::vector<Scheduled> m_pending;
    std::vector<Scheduled> m_delivered;
    std::vector<Scheduled> m_history;
    int m_deliveredCancels = 0;
    int m_scheduledCancels = 0;
    std::optional<LocalNotification> m_launch;
    Engine::Event<const LocalNotification&> m_received;
};

} // namespace Client::Runtime
