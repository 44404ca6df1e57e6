#pragma once

#include <chrono>
#include <mutex>

#include "engine/Time/DateTime.h"
#include "engine/Time/IClock.h"
#include "engine/Time/TimeSpan.h"

namespace Engine {

// A clock that moves only when told to. Starts at 2026-01-01T00:00:00Z, local offset zero,
// Monotonic zero. Reads and moves are thread-safe.
// - Advance moves wall time and Monotonic together; a negative step throws ArgumentOutOfRangeError.
// - SetUtcNow moves only the wall time (either way), as a change of the device clock would.
// - The local zone is a fixed offset; installed as the process clock, it is the zone of every
//   DateTime local conversion.
class FakeClock final : public IClock {
public:
    FakeClock();
    explicit FakeClock(const DateTime& utcStart, TimeSpan localOffset = TimeSpan::Zero());

    DateTime UtcNow() const override;
    DateTime Now() const override;
    std::chrono::nanoseconds Monotonic() const override;
    TimeSpan UtcOffset(const DateTime& utc) const override;
    TimeSpan UtcOffsetOfLocal(const DateTime& local) const override;

    void Advance(std::chrono::nanoseconds step);
    void Advance(TimeSpan step);
    void SetUtcNow(const DateTime& utc); // a Local value is converted with this clock's offset
    void SetLocalOffset(TimeSpan offset);
    TimeSpan LocalOffset() const;

private:
    mutable std::mutex m_mutex;
    std::int64_t m_utcTicks;
    std::int64_t m_subTickNanos = 0; // wall-clock remainder below one tick
    std::int64_t m_offsetTicks = 0;
    std::chrono::nanoseconds m_monotonic{0};
};

} // namespace Engine
