#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

#include "engine/Json/Json.h"

namespace SolVendar::PushNotifications {

// Notification texts come from outside: one above MaxBytes is not parsed.
struct NotificationText final {
    static constexpr std::size_t MaxBytes = 64 * 1024;
    static constexpr std::string_view UnreadableError =
        "Failed to deserialize notification intent data. Probably it contains wrong json string.Intent data: ";

    // The text's JSON object; throws FormatError when the text is too long, not JSON or no object.
    static Engine::Json ParseObject(std::string_view text);
    // The exception entry, then the error line with the text (cut when long).
    static void LogUnreadable(std::string_view text, const std::exception& error);
};

} // namespace SolVendar::PushNotifications
