/*
 * Holds an instant as UTC ticks plus a whole number of offset minutes, and derives the clock
 * reading from the two when asked. The constructors go the other way: they take a clock reading,
 * settle its offset, and subtract that to get the instant. ValidOffsetMinutes and ValidUtc guard
 * this path, while ToOffset checks the clock reading whenever the offset or the instant changes.
 * The local offset comes from the process clock, so Now, ToLocalTime and the conversion of dates
 * without a zone depend on which clock is installed.
 */
#include "engine/Time/DateTimeOffset.h"

#include <ostream>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"
#include "engine/Time/IsoText.h"

namespace Engine {

namespace {

// Whole minutes are checked before the range, so 15 hours and one second fails with ArgumentError.
// Both limits are allowed, and the result lies within -840 to 840.
int ValidOffsetMinutes(TimeSpan offset) {
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) throw ArgumentError("The offset must be a whole number of minutes.");
    if (offset.Ticks() > 14 * TimeSpan::TicksPerHour || offset.Ticks() < -14 * TimeSpan::TicksPerHour)
        throw ArgumentOutOfRangeError("The offset must be within -14:00 to +14:00.");
    return static_cast<int>(offset.Ticks() / TimeSpan::TicksPerMinute);
}

// UTC is the clock reading minus the offset: 10:00 at +02:00 is 08:00 UTC. A reading inside the
// date range can still leave it here, as midnight on the first day of year 1 does at +01:00.
DateTime ValidUtc(std::int64_t clockTicks, int offsetMinutes) {
    const std::int64_t utc = clockTicks - offsetMinutes * TimeSpan::TicksPerMinute;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks)
        throw ArgumentOutOfRangeError(
            "The date with its offset lies outside the date range (years 1 to 9999 in UTC).");
    return DateTime(utc, DateTimeKind::Utc);
}

// The local offset rounded to whole minutes (historic zones can have second offsets).
TimeSpan LocalOffsetOfLocal(const DateTime& local) {
    const std::int64_t ticks = Clock::Get().UtcOffsetOfLocal(local).Ticks();
    // The division drops the seconds toward zero, so +00:19:32 becomes +00:19. Without it
    // ValidOffsetMinutes would reject such a zone.
    return TimeSpan(ticks / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
}

} // namespace

DateTimeOffset::DateTimeOffset(const DateTime& dateTime) {
    if (dateTime.Kind() == DateTimeKind::Utc) {
        m_utc = dateTime;
        // m_offsetMinutes keeps its initial zero, the only offset a UTC date may have.
        return;
    }
    m_offsetMinutes = ValidOffsetMinutes(LocalOffsetOfLocal(dateTime));
    m_utc = ValidUtc(dateTime.Ticks(), m_offsetMinutes);
}

DateTimeOffset::DateTimeOffset(const DateTime& dateTime, TimeSpan offset) {
    if (dateTime.Kind() == DateTimeKind::Local) {
        // Compared with the shortened local offset, so a zone with seconds in its offset is
        // matched by its whole minutes. An Unspecified date skips both checks and takes any offset
        // that passes ValidOffsetMinutes.
        if (offset != LocalOffsetOfLocal(dateTime))
            throw ArgumentError("A local date needs the local offset of its time.");
    } else if (dateTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero()) {
        throw ArgumentError("A UTC date needs offset zero.");
    }
    m_offsetMinutes = ValidOffsetMinutes(offset);
    m_utc = ValidUtc(dateTime.Ticks(), m_offsetMinutes);
}

DateTimeOffset::DateTimeOffset(std::int64_t ticks, TimeSpan offset)
    : DateTimeOffset(DateTime(ticks, DateTimeKind::Unspecified), offset) {}

DateTimeOffset DateTimeOffset::UtcNow() { return DateTimeOffset(Clock::Get().UtcNow()); }

// Starts from the UTC instant instead of the clock's local time, since a local reading in a
// repeated hour would not tell which of two instants is meant.
DateTimeOffset DateTimeOffset::Now() { return DateTimeOffset(Clock::Get().UtcNow()).ToLocalTime(); }

DateTimeOffset DateTimeOffset::MaxValue() noexcept {
    DateTimeOffset value;
    // Set directly, past the constructors that can throw, because this function is noexcept.
    value.m_utc = DateTime::MaxValue();
    return value;
}

DateTimeOffset DateTimeOffset::UnixEpoch() noexcept {
    DateTimeOffset value;
    value.m_utc = DateTime::UnixEpoch();
    return value;
}

DateTime DateTimeOffset::ClockDateTime() const noexcept {
    // The clock reading of a valid value is within range by construction, except after
    // ToOffset of an extreme instant; clamp rather than fail in that corner.
    std::int64_t ticks = m_utc.Ticks() + m_offsetMinutes * TimeSpan::TicksPerMinute;
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    // The ticks are already clamped, so the constructor without checks fits this noexcept
    // function.
    return DateTime(DateTime::Unchecked{}, ticks, DateTimeKind::Unspecified);
}

// Keeps the instant and changes only the clock reading: 08:00 UTC moved to +02:00 reads 10:00. The
// reading is checked here as well, because an instant in range can have a reading outside it.
DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    const int minutes = ValidOffsetMinutes(offset);
    const std::int64_t clock = m_utc.Ticks() + minutes * TimeSpan::TicksPerMinute;
    if (clock < DateTime::MinTicks || clock > DateTime::MaxTicks)
        throw ArgumentOutOfRangeError("The date with its offset lies outside the date range (years 1 to 9999 in UTC).");
    DateTimeOffset value;
    value.m_utc = m_utc;
    value.m_offsetMinutes = minutes;
    return value;
}

DateTimeOffset DateTimeOffset::ToLocalTime() const {
    const std::int64_t ticks = Clock::Get().UtcOffset(UtcDateTime()).Ticks();
    return ToOffset(TimeSpan(ticks / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute));
}

DateTimeOffset DateTimeOffset::Add(TimeSpan value) const {
    DateTimeOffset result = *this;
    result.m_utc = m_utc.Add(value);
    // The offset is kept even if the local zone would have another one at the new time. Going
    // through ToOffset with the same offset is done for its range check on the new clock reading.
    return result.ToOffset(Offset());
}

DateTimeOffset DateTimeOffset::Subtract(TimeSpan value) const {
    DateTimeOffset result = *this;
    result.m_utc = m_utc.Subtract(value);
    return result.ToOffset(Offset());
}

// Dividing before subtracting is what rounds down: half a second before the epoch gives -1,
// whereas dividing the small negative difference would give 0.
std::int64_t DateTimeOffset::ToUnixTimeSeconds() const noexcept {
    // UTC ticks are never below the epoch's distance from year 1, so this floor is exact.
    return m_utc.Ticks() / TimeSpan::TicksPerSecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const noexcept {
    return m_utc.Ticks() / TimeSpan::TicksPerMillisecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    return DateTimeOffset(DateTime::FromUnixTimeSeconds(seconds));
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    return DateTimeOffset(DateTime::FromUnixTimeMilliseconds(milliseconds));
}

std::string DateTimeOffset::ToRoundTripString() const {
    return IsoText::FormatWall(ClockDateTime().Ticks(), false) + IsoText::FormatOffset(Offset().Ticks());
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) noexcept {
    const auto parsed = IsoText::Parse(text, false);
    if (!parsed) return std::nullopt;
    // Text that parses can still name an instant out of range, such as 0001-01-01T00:00:00+01:00.
    // The constructor's error is caught here, as it must not leave a noexcept function, and the
    // result is empty.
    try {
        switch (parsed->zone) {
        case IsoText::Zone::Utc: return DateTimeOffset(DateTime(parsed->wallTicks, DateTimeKind::Utc));
        case IsoText::Zone::None: return DateTimeOffset(DateTime(parsed->wallTicks, DateTimeKind::Unspecified));
        case IsoText::Zone::Offset:
            return DateTimeOffset(parsed->wallTicks, TimeSpan(parsed->offsetMinutes * TimeSpan::TicksPerMinute));
        }
    } catch (const Error&) {
        // the instant lies outside the range
    }
    return std::nullopt;
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw FormatError("The text '" + std::string(text) + "' is not a date and time with an offset.");
}

std::ostream& operator<<(std::ostream& out, const DateTimeOffset& value) { return out << value.ToRoundTripString(); }

} // namespace Engine
