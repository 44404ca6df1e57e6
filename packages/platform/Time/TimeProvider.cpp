/*
 * Supplies the current time from the system or from a hand-driven clock, and derives local time
 * from it. GetLocalNow reads GetUtcNow once, asks the zone for its offset at that instant and
 * shifts the ticks. The fake clock moves only through its own calls, including reads when an
 * automatic advance is set.
 */
#include "packages/platform/Time/TimeProvider.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"

namespace Solvendar::Time {

std::shared_ptr<const TimeZoneInfo> TimeZoneInfo::Utc() {
    static const std::shared_ptr<const TimeZoneInfo> utc(new TimeZoneInfo(false, Engine::TimeSpan::Zero()));
    return utc;
}

std::shared_ptr<const TimeZoneInfo> TimeZoneInfo::Local() {
    // The zero offset is a placeholder: with the local flag set, GetUtcOffset asks the engine
    // clock instead.
    static const std::shared_ptr<const TimeZoneInfo> local(new TimeZoneInfo(true, Engine::TimeSpan::Zero()));
    return local;
}

std::shared_ptr<const TimeZoneInfo> TimeZoneInfo::FixedOffset(Engine::TimeSpan offset) {
    return std::shared_ptr<const TimeZoneInfo>(new TimeZoneInfo(false, offset));
}

Engine::TimeSpan TimeZoneInfo::GetUtcOffset(const Engine::DateTime& utc) const {
    return m_local ? Engine::Clock::Get().UtcOffset(utc) : m_offset;
}

Engine::DateTimeOffset TimeProvider::GetUtcNow() { return Engine::DateTimeOffset::UtcNow(); }

std::shared_ptr<const TimeZoneInfo> TimeProvider::LocalTimeZone() const { return TimeZoneInfo::Local(); }

Engine::DateTimeOffset TimeProvider::GetLocalNow() {
    const Engine::DateTimeOffset utc = GetUtcNow();
    const std::shared_ptr<const TimeZoneInfo> zone = LocalTimeZone();
    if (!zone) throw Engine::InvalidOperationError("The operation cannot be performed when TimeProvider.LocalTimeZone is null.");
    // The offset is looked up for this instant and not stored, since a local zone's offset can
    // change with daylight saving.
    const Engine::TimeSpan offset = zone->GetUtcOffset(utc.UtcDateTime());
    if (offset.Ticks() == 0) return utc;
    std::int64_t ticks = utc.UtcTicks();
    // The limits are tested before adding, so the sum never leaves the date range. With an offset
    // of +2 hours, a UTC time one hour below MaxDateTicks is pinned to MaxDateTicks.
    if (offset.Ticks() > 0 && ticks > MaxDateTicks - offset.Ticks())
        ticks = MaxDateTicks;
    else if (offset.Ticks() < 0 && ticks < MinDateTicks - offset.Ticks())
        ticks = MinDateTicks;
    else
        ticks += offset.Ticks();
    return Engine::DateTimeOffset(ticks, offset);
}

TimeProvider& TimeProvider::System() {
    static SystemTimeProvider provider;
    return provider;
}

FakeTimeProvider::FakeTimeProvider()
    : FakeTimeProvider(Engine::DateTimeOffset(Engine::DateTime(2000, 1, 1, Engine::DateTimeKind::Utc))) {}

FakeTimeProvider::FakeTimeProvider(const Engine::DateTimeOffset& startDateTime) : m_now(startDateTime), m_start(startDateTime) {}

Engine::DateTimeOffset FakeTimeProvider::GetUtcNow() {
    // The caller gets the time from before the advance: starting at 00:00:00 with a one-second
    // step, the first read gives 00:00:00 and the second 00:00:01.
    const Engine::DateTimeOffset now = m_now;
    m_now = m_now + m_autoAdvanceAmount;
    return now;
}

void FakeTimeProvider::SetUtcNow(const Engine::DateTimeOffset& value) {
    // Setting the current time again is accepted; an earlier one throws and leaves the clock
    // unchanged.
    if (value < m_now) {
        std::string message = "Cannot go back in time. Current time is ";
        message.append(Describe(m_now));
        message.push_back('.');
        throw Engine::ArgumentOutOfRangeError(message);
    }
    m_now = value;
}

void FakeTimeProvider::Advance(Engine::TimeSpan delta) { m_now = m_now + delta; }

std::string FakeTimeProvider::Describe(const Engine::DateTimeOffset& value) {
    // The sign is split off so that hours and minutes are both taken from a positive number: -330
    // minutes gives magnitude 330 and prints as "-05:30". The date is written month first.
    const std::int64_t minutes = value.Offset().Ticks() / Engine::TimeSpan::TicksPerMinute;
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} {}{:02}:{:02}", value.Month(), value.Day(), value.Year(),
                       value.Hour(), value.Minute(), value.Second(), minutes < 0 ? '-' : '+', magnitude / 60,
                       magnitude % 60);
}

} // namespace Solvendar::Time
