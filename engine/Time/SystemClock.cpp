/*
 * Reads wall and monotonic time from std::chrono; Now shifts one UtcNow reading by the zone offset
 * of that instant.
 */
#include "engine/Time/SystemClock.h"

namespace Engine {

DateTime SystemClock::UtcNow() const {
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // A tick is 100 ns, so 1,250 ns past the epoch add 12 ticks.
    return DateTime(DateTime::UnixEpochTicks + since.count() / 100, DateTimeKind::Utc);
}

DateTime SystemClock::Now() const {
    const DateTime utc = UtcNow();
    return DateTime::SpecifyKind(utc + UtcOffset(utc), DateTimeKind::Local);
}

std::chrono::nanoseconds SystemClock::Monotonic() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace Engine
