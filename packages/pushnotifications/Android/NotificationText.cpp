/*
 * Turns notification text into a JSON object or a FormatError, and logs text that could not be
 * read. The caller catches the error and passes it on to LogUnreadable.
 */
#include "packages/pushnotifications/Android/NotificationText.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Net/Http/LogText.h"
#include "packages/pushnotifications/PushNotifications/PushLogger.h"

namespace SolVendar::PushNotifications {

Engine::Json NotificationText::ParseObject(std::string_view text) {
    // Checked before parsing, so oversized text costs no parse; exactly 65536 bytes still pass,
    // 65537 do not.
    if (text.size() > MaxBytes) throw Engine::FormatError("the notification text is longer than " + std::to_string(MaxBytes) + " bytes");
    Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value) throw Engine::FormatError(parsed.Error);
    if (!parsed.Value->is_object()) throw Engine::FormatError("the notification text is not a JSON object");
    return std::move(*parsed.Value);
}

void NotificationText::LogUnreadable(std::string_view text, const std::exception& error) {
    Engine::Log::Exception(error);
    // Copied into a string because the constant is a view and cannot be appended to.
    std::string line(UnreadableError);
    PushLogger::LogError(line.append(Engine::LogText::Excerpt(text)));
}

} // namespace SolVendar::PushNotifications
