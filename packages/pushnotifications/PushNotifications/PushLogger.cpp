/*
 * Puts the package prefix before each message and passes it to the platform logger.
 */
#include "packages/pushnotifications/PushNotifications/PushLogger.h"

#include <string>

#include "packages/platform/Logging/Logger.h"

namespace SolVendar::PushNotifications {

void PushLogger::Log(std::string_view message) {
    // Tested first so that a disabled level costs no string building.
    if (!Logger::IsEnabled(LogLevel::Info)) return;
    std::string line(Prefix);
    Logger::Log(std::string_view(line.append(message)));
}

void PushLogger::LogError(std::string_view message) {
    if (!Logger::IsEnabled(LogLevel::Error)) return;
    std::string line(Prefix);
    Logger::LogError(std::string_view(line.append(message)));
}

} // namespace SolVendar::PushNotifications
