#pragma once

namespace SolVendar::PushNotifications {

// Opens the system notification settings of the application through the plug-in's
// "open"; a failure goes to the exception log and nothing else happens.
struct NativeNotificationSettings final {
    static void Open();
};

} // namespace SolVendar::PushNotifications
