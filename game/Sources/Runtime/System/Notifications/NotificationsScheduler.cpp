/*
 * Turns focus changes and incoming notification data into calls on the notification service and
 * the open-race state. Initialize sets the service up before it connects the handlers and reads
 * the launch notification. From then on OnFocus either clears the service or fills it from the
 * prepare commands. Dispose cuts both subscriptions, and the destructor runs it too, so an
 * explicit Dispose beforehand is optional.
 */
#include "game/Sources/Runtime/System/Notifications/NotificationsScheduler.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/OpenRaceFromNotificationState.h"

namespace Client::Runtime {

// Wraps the fixed list in a source that returns a copy of it at every call, then delegates, so the
// null checks live in the other constructor. An empty list is accepted and schedules nothing.
NotificationsScheduler::NotificationsScheduler(Commands commands, std::shared_ptr<OpenRaceFromNotificationState> openRace,
                                               std::shared_ptr<ICurrentActivityState> currentActivity,
                                               std::shared_ptr<ILocalNotifications> notifications)
    : NotificationsScheduler(CommandSource([commands = std::move(commands)] { return commands; }), std::move(openRace),
                             std::move(currentActivity), std::move(notifications)) {}

NotificationsScheduler::NotificationsScheduler(CommandSource commands, std::shared_ptr<OpenRaceFromNotificationState> openRace,
                                               std::shared_ptr<ICurrentActivityState> currentActivity,
                                               std::shared_ptr<ILocalNotifications> notifications)
    : m_commands(std::move(commands)), m_openRace(std::move(openRace)), m_currentActivity(std::move(currentActivity)),
      m_notifications(std::move(notifications)) {
    // An empty source would otherwise surface as std::bad_function_call at the first focus loss,
    // far from the wiring that caused it.
    if (!m_commands || !m_openRace || !m_currentActivity || !m_notifications)
        throw Engine::ArgumentNullError("NotificationsScheduler needs its prepare commands, the open-race state, the current activity and the notification service.");
}

NotificationsScheduler::~NotificationsScheduler() {
    // The token must expire before Dispose runs: if unsubscribing throws, the lambda left in the
    // hub still holds a raw this, and the expired weak pointer is what stops it from using it.
    m_alive.reset();
    // The hub refuses changes during its walk; a scheduler destroyed then leaves its handle,
    // which no longer reaches it.
    try {
        Dispose();
    } catch (const Engine::InvalidOperationError&) {
    }
}

void NotificationsScheduler::Initialize() {
    m_notifications->Initialize(NotificationPresentation::Badge, {ChannelId, ChannelId, ChannelDescription});
    // A repeated Initialize keeps the existing subscription, so one focus loss does not schedule
    // the reminders twice. After Dispose the handle is null and Initialize subscribes anew.
    if (!m_focusListener) {
        // The handle reaches the scheduler only while it lives, also when the hub kept it.
        m_alive = std::make_shared<char>();
        m_focusListener = AppLifecycleHelper::MakeListener([alive = std::weak_ptr<char>(m_alive), this](bool hasFocus) {
            if (!alive.expired()) OnFocus(hasFocus);
        });
        AppLifecycleHelper::SubscribeOnFocusChanged(m_focusListener, FocusPriority);
    }
    m_received = m_notifications->NotificationReceived([this](const LocalNotification& notification) {
        if (notification.Data) ProcessNotificationData(*notification.Data);
    });
    // The launch notification takes the same path as a received one, and is passed on only when
    // both it and its data are present.
    if (const std::optional<LocalNotification> launch = m_notifications->LaunchNotification(); launch && launch->Data)
        ProcessNotificationData(*launch->Data);
}

void NotificationsScheduler::Dispose() {
    // Disconnected first, so the received event is already cut if the hub refuses the next step.
    // The focus handle is cleared only after a successful unsubscription, which lets a later
    // Dispose try again.
    m_received.Disconnect();
    if (m_focusListener) {
        AppLifecycleHelper::UnsubscribeOnFocusChanged(m_focusListener);
        m_focusListener.reset();
    }
}

void NotificationsScheduler::ProcessNotificationData(const std::string& data) {
    if (data == "open_race") m_openRace->SetValue(true);
}

void NotificationsScheduler::OnFocus(bool hasFocus) {
    // Applies to both directions: without a current activity, gaining focus cancels nothing
    // either.
    if (!m_currentActivity->Value()) return;
    if (hasFocus) {
        m_notifications->CancelAllDeliveredNotifications();
        m_notifications->CancelAllScheduledNotifications();
        return;
    }
    // Records are scheduled as the loop goes, so when the third command throws, the first two
    // reminders stay scheduled.
    for (const auto& command : m_commands()) {
        if (!command) throw Engine::NullReferenceError("NotificationsScheduler: a prepare command is null.");
        const NotificationData data = command->Execute();
        if (data.Schedule) m_notifications->Schedule(data.Notification, ChannelId, data.Delay);
    }
}

} // namespace Client::Runtime
