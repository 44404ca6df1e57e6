/*
 * Writes a duration as countdown text in two styles, picking the units by the size of the span and
 * cutting off smaller ones without rounding.
 */
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"

#include "game/Sources/Runtime/System/UI/TwoDigits.h"

namespace Client::Runtime {

std::string TimeSpanExtensions::ToFriendlyFormat(const Engine::TimeSpan& duration) {
    std::string text;
    // One day, 2 hours and 30 minutes gives "1d 2h", while one second short of a day gives
    // "23:59:59".
    if (duration.Days() > 0) {
        text.append(std::to_string(duration.Days())).append("d ").append(std::to_string(duration.Hours())).append("h");
        return text;
    }
    text.append(Detail::TwoDigits(duration.Hours())).append(":").append(Detail::TwoDigits(duration.Minutes())).append(":");
    text.append(Detail::TwoDigits(duration.Seconds()));
    return text;
}

std::string TimeSpanExtensions::ToTwoUnitsFormat(Engine::TimeSpan remaining) {
    if (remaining < Engine::TimeSpan::Zero()) remaining = Engine::TimeSpan::Zero();
    const auto pair = [](int first, const char* a, int second, const char* b) {
        return std::to_string(first) + a + " " + std::to_string(second) + b;
    };
    // Days are tested first, so the last line only sees spans from one hour to under a day: 3599
    // seconds gives "59m 59s", 3600 gives "1h 0m".
    if (remaining.TotalDays() >= 1) return pair(remaining.Days(), "d", remaining.Hours(), "h");
    if (remaining.TotalHours() < 1) return pair(remaining.Minutes(), "m", remaining.Seconds(), "s");
    return pair(remaining.Hours(), "h", remaining.Minutes(), "m");
}

} // namespace Client::Runtime
