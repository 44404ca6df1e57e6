#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Di/IDisposable.h"
#include "engine/Di/IInitializable.h"
#include "game/Sources/Runtime/System/Lifecycle/AppLifecycleHelper.h"
#include "game/Sources/Runtime/System/Notifications/ILocalNotifications.h"
#include "game/Sources/Runtime/System/Notifications/IPrepareNotificationsCommand.h"

namespace Client::Runtime {

class ICurrentActivityState;
class OpenRaceFromNotificationState;

// Schedules the reminders when the game loses focus and withdraws them when it gains it.
// - Initialize: the service with the badge only and the channel "Local Notifications"; the
//   focus handler on the focus hub with priority 1; the received event; the launch data.
// - Focus handler: nothing while the current activity has no name; focus gained cancels every
//   delivered and every scheduled notification; focus lost runs the prepare commands in their
//   order and schedules each due record in the channel. Nothing is caught: a failing command
//   ends that scheduling and reaches the focus hub.
// - Data "open_race" (at launch or received) sets OpenRaceFromNotificationState; other data
//   is ignored.
// - Dispose (and destruction) unsubscribe the focus handler and the received event.
class NotificationsScheduler final : public Engine::IInitializable, public Engine::IDisposable {
public:
    static constexpr const char* ChannelId = "Local Notifications";
    static constexpr const char* ChannelDescription = "Category 'Local Notifications' description";
    static constexpr int FocusPriority = 1;

    using Commands = std::vector<std::shared_ptr<IPrepareNotificationsCommand>>;
    // The prepare commands, asked for at every focus loss that prepares (the container's are
    // made then, once the profile and the configurations are bound).
    using CommandSource = std::function<Commands()>;

    NotificationsScheduler(Commands commands, std::shared_ptr<OpenRaceFromNotificationState> openRace,
                           std::shared_ptr<ICurrentActivityState> currentActivity,
                           std::shared_ptr<ILocalNotifications> notifications);
    NotificationsScheduler(CommandSource commands, std::shared_ptr<OpenRaceFromNotificationState> openRace,
                           std::shared_ptr<ICurrentActivityState> currentActivity,
                           std::shared_ptr<ILocalNotifications> notifications);
    ~NotificationsScheduler() override;

    void Initialize() override;
    void Dispose() override;

    void ProcessNotificationData(const std::string& data);
    void OnFocus(bool hasFocus);

private:
    CommandSource m_commands;
    std::shared_ptr<OpenRaceFromNotificationState> m_openRace;
    std::shared_ptr<ICurrentActivityState> m_currentActivity;
    std::shared_ptr<ILocalNotifications> m_notifications;
    std::shared_ptr<char> m_alive;
    AppLifecycleHelper::FocusListener m_focusListener;
    Engine::Connection m_received;
};

} // namespace Client::Runtime
