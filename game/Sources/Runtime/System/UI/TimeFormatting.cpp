#include <cstdint>
#include <cstdlib>

#include "game/Sources/Runtime/System/GlobalConstants.h"
#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"

namespace Client::Runtime {

namespace {

// A whole number padded to at least two digits, the sign in front.
std::string TwoDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::string TimeSpanExtensions::ToFriendlyFormat(const Engine::TimeSpan& duration) {
    std::string text;
    if (duration.Days() > 0) {
        text.append(std::to_string(duration.Days())).append("d ").append(std::to_string(duration.Hours())).append("h");
        return text;
    }
    text.append(TwoDigits(duration.Hours())).append(":").append(TwoDigits(duration.Minutes())).append(":");
    text.append(TwoDigits(duration.Seconds()));
    return text;
}

std::string TimeFormatterExtension::TimeToHoursOrMinutes(int seconds) {
    const Engine::TimeSpan duration = Engine::TimeSpan::FromSeconds(seconds);
    const std::int64_t totalHours = duration.Ticks() / Engine::TimeSpan::TicksPerHour;
    if (totalHours < 1) return duration.ToString(GlobalConstants::OnlyMinutesTimeFormat);
    // Below a day the custom formats read the same hours; from a day on they would drop the
    // days, so the total hours are written out in the same shapes.
    if (totalHours < 24)
        return duration.ToString(duration.Minutes() < 1 ? GlobalConstants::OnlyHoursTimeFormat
                                                        : GlobalConstants::HoursMinutesTimeFormat);
    std::string text;
    if (duration.Minutes() < 1) return text.append(std::to_string(totalHours)).append("h");
    return text.append(TwoDigits(totalHours)).append("h").append(TwoDigits(duration.Minutes())).append("m");
}

} // namespace Client::Runtime
