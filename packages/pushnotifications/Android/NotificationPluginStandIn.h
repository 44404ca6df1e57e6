#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packages/pushnotifications/Android/INotificationManagerPlugin.h"

namespace SolVendar::PushNotifications {

// The plug-in on a desktop, which has no push channel: records every call by method name
// ("onApplicationFocus True"), answers "requestToken" through the native message delivery
// with OnTokenFailedToReceive unless `token` is set (then OnTokenReceived with it), and hands
// back `lastIntent` for "getLastNotificationIntent" (none by default). With `openFails`
// "open" throws, as a missing class would.
class NotificationPluginStandIn final : public INotificationManagerPlugin {
public:
    std::vector<std::string> calls;
    std::optional<std::string> token;
    std::optional<std::string> lastIntent;
    bool openFails = false;

    void CallStatic(const std::string& className, const std::string& method) override;
    void Call(const std::string& method, std::optional<bool> argument = std::nullopt) override;
    std::optional<std::string> CallForText(const std::string& method) override;

    int Count(const std::string& call) const;
};

} // namespace SolVendar::PushNotifications
