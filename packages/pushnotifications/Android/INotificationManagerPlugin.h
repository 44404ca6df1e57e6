#pragma once

#include <memory>
#include <optional>
#include <string>

namespace SolVendar::PushNotifications {

// The publisher's notification-manager plug-in, reached by class and method name on the main
// thread. Answers to "requestToken" come later as native messages to the scene object
// "NotificationManagerCallbacksBehaviour" (OnTokenReceived, OnTokenFailedToReceive), as do
// notifications arriving while the game runs (OnMessageReceived). A failing call throws.
class INotificationManagerPlugin {
public:
    static constexpr const char* NotificationManagerClass = "com.solvendar.pushnotifications.NotificationManager";
    static constexpr const char* NotificationSettingsClass = "com.solvendar.pushnotifications.NotificationSettings";
    static constexpr const char* GetInstanceMethod = "getInstance";
    static constexpr const char* OnApplicationFocusMethod = "onApplicationFocus";
    static constexpr const char* RequestTokenMethod = "requestToken";
    static constexpr const char* GetLastNotificationIntentMethod = "getLastNotificationIntent";
    static constexpr const char* OpenMethod = "open";
    static constexpr const char* CallbackObjectName = "NotificationManagerCallbacksBehaviour";

    virtual ~INotificationManagerPlugin() = default;

    // A static method of a class: "getInstance" of the manager, "open" of the settings.
    virtual void CallStatic(const std::string& className, const std::string& method) = 0;
    // A method of the manager object, with a bool argument when given.
    virtual void Call(const std::string& method, std::optional<bool> argument = std::nullopt) = 0;
    // A method of the manager object that answers a text or null.
    virtual std::optional<std::string> CallForText(const std::string& method) = 0;

    // The process's plug-in; the desktop stand-in unless one was set. Set(nullptr) puts a
    // fresh stand-in back on the next read.
    static std::shared_ptr<INotificationManagerPlugin> Current();
    static void Set(std::shared_ptr<INotificationManagerPlugin> plugin);
};

} // namespace SolVendar::PushNotifications
