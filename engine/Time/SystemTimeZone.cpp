#include "engine/Time/SystemTimeZone.h"

#include <cerrno>
#include <ctime>

#include "engine/Time/IClock.h"

namespace Engine {

namespace {

// Whole seconds since the Unix epoch of a tick count read as UTC (rounded down).
std::time_t WholeSeconds(std::int64_t ticks) {
    const std::int64_t delta = ticks - DateTime::UnixEpochTicks;
    std::int64_t seconds = delta / TimeSpan::TicksPerSecond;
    if (delta % TimeSpan::TicksPerSecond < 0) --seconds;
    return static_cast<std::time_t>(seconds);
}

} // namespace

TimeSpan SystemTimeZone::UtcOffset(const DateTime& utc) {
    const std::time_t seconds = WholeSeconds(utc.Ticks());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan::Zero();
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

TimeSpan SystemTimeZone::UtcOffsetOfLocal(const DateTime& local) {
    std::tm fields{};
    fields.tm_year = local.Year() - 1900;
    fields.tm_mon = local.Month() - 1;
    fields.tm_mday = local.Day();
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    fields.tm_isdst = -1;
    errno = 0;
    const std::time_t instant = std::mktime(&fields);
    if (instant == static_cast<std::time_t>(-1) && errno != 0) {
        // mktime could not place the time; fall back to the offset at the same clock reading as UTC.
        return UtcOffset(DateTime(local.Ticks(), DateTimeKind::Utc));
    }
    return TimeSpan(static_cast<std::int64_t>(WholeSeconds(local.Ticks()) - instant) * TimeSpan::TicksPerSecond);
}

TimeSpan IClock::UtcOffset(const DateTime& utc) const { return SystemTimeZone::UtcOffset(utc); }

TimeSpan IClock::UtcOffsetOfLocal(const DateTime& local) const { return SystemTimeZone::UtcOffsetOfLocal(local); }

} // namespace Engine
