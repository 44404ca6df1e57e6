#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"

#include <cstdint>

#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/System/GlobalConstants.h"
#include "game/Sources/Runtime/System/UI/TwoDigits.h"

namespace Client::Runtime {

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
    return text.append(Detail::TwoDigits(totalHours)).append("h").append(Detail::TwoDigits(duration.Minutes())).append("m");
}

} // namespace Client::Runtime
