/*
 * Forwards the request to open the system notification settings to the current plug-in as a static
 * call, and turns whatever that call throws into a log entry, so callers need no error handling.
 */
#include "packages/pushnotifications/Android/NativeNotificationSettings.h"

#include <exception>

#include "engine/Core/Log.h"
#include "packages/pushnotifications/Android/INotificationManagerPlugin.h"

namespace SolVendar::PushNotifications {

void NativeNotificationSettings::Open() {
    try {
        INotificationManagerPlugin::Current()->CallStatic(INotificationManagerPlugin::NotificationSettingsClass,
                                                           INotificationManagerPlugin::OpenMethod);
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
}

} // namespace SolVendar::PushNotifications
