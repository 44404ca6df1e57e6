#pragma once

#include <string_view>

namespace SolVendar::PushNotifications {

// The push package's lines: "[SVDSDK][PushNotifications] " and the message, to the platform
// logger's information and error outputs.
struct PushLogger final {
    static constexpr std::string_view Prefix = "[SVDSDK][PushNotifications] ";
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};

} // namespace SolVendar::PushNotifications
