/*
 * Builds the Android objects behind the push interfaces and hands them out as interface pointers,
 * so callers do not depend on the concrete classes. Nothing is initialised here; the service's own
 * Init starts the parts later.
 */
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"

#include "packages/pushnotifications/Android/AndroidLocalNotifications.h"
#include "packages/pushnotifications/Android/AndroidPushNotificationsPermissions.h"
#include "packages/pushnotifications/Android/AndroidRemotePushNotifications.h"
#include "packages/pushnotifications/Android/LocalNotificationsFactory.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"

namespace SolVendar::PushNotifications {

std::shared_ptr<IPushNotifications> PushNotificationsFactory::Create(const PushNotificationsServices& services) {
    std::shared_ptr<IPushNotificationsPermissions> permissions = PushNotificationsPermissionsFactory::Create(services);
    // The permissions pointer is copied, not moved, because the service below needs the same
    // object: the status it reads and the changes it observes then come from the instance the
    // remote receiver holds.
    auto remote = std::make_shared<AndroidRemotePushNotifications>(permissions, services);
    return std::make_shared<PushNotifications>(permissions, std::move(remote), std::make_shared<DummyTagManager>(), services);
}

std::shared_ptr<IPushNotificationsPermissions> PushNotificationsPermissionsFactory::Create(const PushNotificationsServices& services) {
    return std::make_shared<AndroidPushNotificationsPermissions>(services.settings);
}

std::shared_ptr<ILocalNotifications> LocalNotificationsFactory::Create() { return std::make_shared<AndroidLocalNotifications>(); }

} // namespace SolVendar::PushNotifications
