#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"

namespace Engine {

// An instant with the offset from UTC at which it was observed.
// - The offset is whole minutes within ±14:00 (else ArgumentOutOfRangeError / ArgumentError).
// - Equality and ordering compare the UTC instant; ExactlyEquals also compares the offset.
// - The UTC instant stays within the DateTime range (else ArgumentOutOfRangeError).
class DateTimeOffset {
public:
    DateTimeOffset() noexcept = default; // MinValue with offset zero
    // Utc values get offset zero; Local and Unspecified values the local offset at that time.
    explicit DateTimeOffset(const DateTime& dateTime);
    // A Utc value needs a zero offset and a Local value the local offset (ArgumentError otherwise).
    DateTimeOffset(const DateTime& dateTime, TimeSpan offset);
    DateTimeOffset(std::int64_t ticks, TimeSpan offset); // ticks of the clock reading

    static DateTimeOffset UtcNow();
    static DateTimeOffset Now();
    static DateTimeOffset MinValue() noexcept { return DateTimeOffset(); }
    static DateTimeOffset MaxValue() noexcept;
    static DateTimeOffset UnixEpoch() noexcept;

    DateTime ClockDateTime() const noexcept; // the clock reading at the offset, kind Unspecified
    DateTime UtcDateTime() const noexcept { return DateTime::SpecifyKind(m_utc, DateTimeKind::Utc); }
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    TimeSpan Offset() const noexcept { return TimeSpan(m_offsetMinutes * TimeSpan::TicksPerMinute); }
    std::int64_t Ticks() const noexcept { return ClockDateTime().Ticks(); }
    std::int64_t UtcTicks() const noexcept { return m_utc.Ticks(); }

    int Year() const noexcept { return ClockDateTime().Year(); }
    int Month() const noexcept { return ClockDateTime().Month(); }
    int Day() const noexcept { return ClockDateTime().Day(); }
    int Hour() const noexcept { return ClockDateTime().Hour(); }
    int Minute() const noexcept { return ClockDateTime().Minute(); }
    int Second() const noexcept { return ClockDateTime().Second(); }
    int Millisecond() const noexcept { return ClockDateTime().Millisecond(); }

    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan::Zero()); }
    DateTimeOffset ToLocalTime() const;

    DateTimeOffset Add(TimeSpan value) const;
    DateTimeOffset Subtract(TimeSpan value) const;
    TimeSpan Subtract(const DateTimeOffset& other) const noexcept { return m_utc - other.m_utc; }
    DateTimeOffset operator+(TimeSpan value) const { return Add(value); }
    DateTimeOffset operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(const DateTimeOffset& other) const noexcept { return Subtract(other); }

    bool operator==(const DateTimeOffset& other) const noexcept { return m_utc == other.m_utc; }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const noexcept { return m_utc <=> other.m_utc; }
    bool ExactlyEquals(const DateTimeOffset& other) const noexcept {
        return m_utc == other.m_utc && m_offsetMinutes == other.m_offsetMinutes;
    }

    // Whole units since 1970-01-01T00:00:00Z, rounded toward negative infinity.
    std::int64_t ToUnixTimeSeconds() const noexcept;
    std::int64_t ToUnixTimeMilliseconds() const noexcept;
    // Offset zero; outside the DateTime range throws ArgumentOutOfRangeError.
    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm" (offset zero prints "+00:00").
    std::string ToRoundTripString() const;
    std::string ToString() const { return ToRoundTripString(); }
    // The formats of DateTime::ToString(format) on the clock reading, with z, zz, zzz and K
    // the offset; R, r and u show the UTC instant; U is not offered (FormatError).
    std::string ToString(std::string_view format) const;
    // The ISO forms DateTime::Parse accepts; "Z" means offset zero, no zone means the local offset.
    // Bad text throws FormatError.
    static DateTimeOffset Parse(std::string_view text);
    static std::optional<DateTimeOffset> TryParse(std::string_view text) noexcept;

private:
    DateTime m_utc;           // kind ignored; always the UTC instant
    int m_offsetMinutes = 0;
};

std::ostream& operator<<(std::ostream& out, const DateTimeOffset& value);

} // namespace Engine

// By the instant, as equality is: the offset does not take part.
template <>
struct std::hash<Engine::DateTimeOffset> {
    std::size_t operator()(const Engine::DateTimeOffset& time) const noexcept {
        return std::hash<std::int64_t>{}(time.UtcTicks());
    }
};
