#pragma once

#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/System/Notifications/ILocalNotifications.h"

namespace Client::Runtime {

// What a prepare command asks to schedule; the default record schedules nothing.
struct NotificationData {
    bool Schedule = false;
    LocalNotification Notification;
    Engine::TimeSpan Delay; // after the loss of focus
};

} // namespace Client::Runtime
