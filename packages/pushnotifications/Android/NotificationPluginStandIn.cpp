/*
 * Plays the notification plug-in in memory and supplies the process-wide instance behind
 * INotificationManagerPlugin. Calls are recorded first and acted on afterwards, so the record also
 * holds calls that fail or do nothing else.
 */
#include "packages/pushnotifications/Android/NotificationPluginStandIn.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scenes/NativeMessages.h"
#include "packages/pushnotifications/Android/ProcessWide.h"

namespace SolVendar::PushNotifications {

using Holder = ProcessWide<INotificationManagerPlugin, NotificationPluginStandIn>;

std::shared_ptr<INotificationManagerPlugin> INotificationManagerPlugin::Current() { return Holder::Get(); }

void INotificationManagerPlugin::Set(std::shared_ptr<INotificationManagerPlugin> plugin) { Holder::Set(std::move(plugin)); }

void NotificationPluginStandIn::CallStatic(const std::string& className, const std::string& method) {
    calls.push_back(method);
    if (method == OpenMethod && openFails) throw std::runtime_error("class not found: " + className);
}

void NotificationPluginStandIn::Call(const std::string& method, std::optional<bool> argument) {
    // The outer test asks whether an argument was given, the inner one reads its value: false is
    // recorded as "name False", no argument as the bare name.
    calls.push_back(argument ? method + (*argument ? " True" : " False") : method);
    if (method != RequestTokenMethod) return;
    if (token)
        Engine::NativeMessages::Send(CallbackObjectName, "OnTokenReceived", *token);
    else
        Engine::NativeMessages::Send(CallbackObjectName, "OnTokenFailedToReceive", "");
}

std::optional<std::string> NotificationPluginStandIn::CallForText(const std::string& method) {
    calls.push_back(method);
    return method == GetLastNotificationIntentMethod ? lastIntent : std::nullopt;
}

// Compares whole entries, so a call made with an argument is counted only with its " True" or "
// False" suffix.
int NotificationPluginStandIn::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace SolVendar::PushNotifications
