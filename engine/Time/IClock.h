#pragma once

#include <chrono>

namespace Engine {

class DateTime;
class TimeSpan;

// The injectable source of time. Calendar features read UtcNow or Now; waits,
// time-outs and the frame loop read Monotonic, which never jumps.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime Now() const = 0; // local time
    virtual std::chrono::nanoseconds Monotonic() const = 0;

    // The local zone DateTime conversions use when this is the process clock.
    // Offset of local time from UTC at the UTC instant `utc`; default: the system's zone.
    virtual TimeSpan UtcOffset(const DateTime& utc) const;
    // Offset in force at the local wall time `local` (a skipped or repeated hour is resolved
    // as the system resolves it); default: the system's zone.
    virtual TimeSpan UtcOffsetOfLocal(const DateTime& local) const;
};

} // namespace Engine
