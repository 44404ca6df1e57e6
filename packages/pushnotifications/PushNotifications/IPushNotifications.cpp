/*
 * Gives the interface a default way to open the system settings, which PushNotifications calls
 * after counting the request.
 */
#include "packages/pushnotifications/PushNotifications/IPushNotifications.h"

#include "packages/pushnotifications/Android/NativeNotificationSettings.h"

namespace SolVendar::PushNotifications {

void IPushNotifications::OpenNativeNotificationSettings() { NativeNotificationSettings::Open(); }

} // namespace SolVendar::PushNotifications
