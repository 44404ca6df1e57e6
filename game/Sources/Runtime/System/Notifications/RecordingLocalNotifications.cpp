/*
 * Keeps notifications in memory, moving them from pending to delivered on Deliver, while a
 * separate history survives both cancels.
 */
#include "game/Sources/Runtime/System/Notifications/RecordingLocalNotifications.h"

#include <algorithm>

#include "engine/Time/Clock.h"

namespace Client::Runtime {

void RecordingLocalNotifications::Initialize(NotificationPresentation presentation, const NotificationChannel& channel) {
    ++m_initializations;
    m_presentation = presentation;
    m_channel = channel;
}

void RecordingLocalNotifications::Schedule(const LocalNotification& notification, const std::string& channelId,
                                           Engine::TimeSpan delay) {
    // The fire time is fixed here from the UTC clock, so a later clock change moves what Deliver
    // finds due but not the time itself.
    Scheduled scheduled{notification, channelId, delay, Engine::Clock::Get().UtcNow() + delay};
    m_pending.push_back(scheduled);
    m_history.push_back(std::move(scheduled));
}

void RecordingLocalNotifications::CancelAllDeliveredNotifications() {
    ++m_deliveredCancels;
    m_delivered.clear();
}

void RecordingLocalNotifications::CancelAllScheduledNotifications() {
    ++m_scheduledCancels;
    m_pending.clear();
}

void RecordingLocalNotifications::Deliver() {
    const Engine::DateTime now = Engine::Clock::Get().UtcNow();
    // Entries not yet due go to the front and the due ones behind, both in scheduling order. With
    // fire times 5, 1, 9, 3 and now 4, 5 and 9 stay pending while 1 and 3 are delivered.
    const auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                           [now](const Scheduled& s) { return s.FireTime > now; });
    m_delivered.insert(m_delivered.end(), due, m_pending.end());
    m_pending.erase(due, m_pending.end());
}

} // namespace Client::Runtime
