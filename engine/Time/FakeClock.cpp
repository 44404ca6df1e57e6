/*
 * Keeps a wall time, a local offset and a monotonic time that change only through calls, all
 * guarded by one mutex. Wall time is counted in ticks of 100 ns, with the rest below a tick
 * carried between steps. The mutex is not recursive, so a method that holds it must not call
 * another that locks, such as LocalOffset.
 */
#include "engine/Time/FakeClock.h"

#include "engine/Core/Errors.h"

namespace Engine {

FakeClock::FakeClock() : FakeClock(DateTime(2026, 1, 1, DateTimeKind::Utc)) {}

FakeClock::FakeClock(const DateTime& utcStart, TimeSpan localOffset)
    : m_utcTicks(utcStart.Ticks()), m_offsetTicks(localOffset.Ticks()) {
    // A local start is turned into UTC: 10:00 with an offset of two hours starts the clock at
    // 08:00.
    if (utcStart.Kind() == DateTimeKind::Local) m_utcTicks = (utcStart - localOffset).Ticks();
}

DateTime FakeClock::UtcNow() const {
    std::lock_guard lock(m_mutex);
    return DateTime(m_utcTicks, DateTimeKind::Utc);
}

DateTime FakeClock::Now() const {
    std::int64_t utc = 0, offset = 0;
    {
        // Both values are read under one lock, so the offset belongs to the same state as the
        // time.
        std::lock_guard lock(m_mutex);
        utc = m_utcTicks;
        offset = m_offsetTicks;
    }
    std::int64_t local = utc + offset;
    if (local < DateTime::MinTicks) local = DateTime::MinTicks;
    if (local > DateTime::MaxTicks) local = DateTime::MaxTicks;
    return DateTime(local, DateTimeKind::Local);
}

std::chrono::nanoseconds FakeClock::Monotonic() const {
    std::lock_guard lock(m_mutex);
    return m_monotonic;
}

TimeSpan FakeClock::UtcOffset(const DateTime&) const { return LocalOffset(); }

TimeSpan FakeClock::UtcOffsetOfLocal(const DateTime&) const { return LocalOffset(); }

void FakeClock::Advance(std::chrono::nanoseconds step) {
    if (step.count() < 0) throw ArgumentOutOfRangeError("FakeClock cannot move backwards; use SetUtcNow for a clock change.");
    std::lock_guard lock(m_mutex);
    // Carries what is left below a tick: two steps of 250 ns move the wall time by 2 and then 3
    // ticks, not 2 and 2.
    const std::int64_t nanos = m_subTickNanos + step.count() % 100;
    const std::int64_t ticks = step.count() / 100 + nanos / 100;
    // Done before any member is written, so a step that throws leaves the clock unchanged.
    const DateTime moved = DateTime(m_utcTicks).AddTicks(ticks); // throws past MaxValue
    m_utcTicks = moved.Ticks();
    m_subTickNanos = nanos % 100;
    m_monotonic += step;
}

void FakeClock::Advance(TimeSpan step) {
    // Keeps the multiplication by 100 from overflowing on long steps; the limit is about 292
    // years.
    if (step.Ticks() > INT64_MAX / 100) throw ArgumentOutOfRangeError("FakeClock step is too long.");
    Advance(std::chrono::nanoseconds(step.Ticks() * 100));
}

void FakeClock::SetUtcNow(const DateTime& utc) {
    std::lock_guard lock(m_mutex);
    std::int64_t ticks = utc.Ticks();
    // Reads m_offsetTicks directly because the lock is already held.
    if (utc.Kind() == DateTimeKind::Local) ticks = DateTime(ticks).AddTicks(-m_offsetTicks).Ticks();
    m_utcTicks = ticks;
    m_subTickNanos = 0;
}

void FakeClock::SetLocalOffset(TimeSpan offset) {
    if (offset > TimeSpan::FromHours(14) || offset < TimeSpan::FromHours(-14))
        throw ArgumentOutOfRangeError("The offset must be within -14:00 to +14:00.");
    std::lock_guard lock(m_mutex);
    m_offsetTicks = offset.Ticks();
}

TimeSpan FakeClock::LocalOffset() const {
    std::lock_guard lock(m_mutex);
    return TimeSpan(m_offsetTicks);
}

} // namespace Engine
