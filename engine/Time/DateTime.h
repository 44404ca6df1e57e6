#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day: 100 ns ticks since 0001-01-01T00:00:00 (proleptic
// Gregorian), from MinValue (year 1) to MaxValue (the last tick of 9999-12-31), with a kind.
// - Equality and ordering compare ticks only; the kind is not part of the comparison.
// - Every result outside the range throws ArgumentOutOfRangeError.
// - Local time is the zone of the process clock (Clock::Get(): the system's zone, or the fixed
//   offset of a FakeClock in tests). ToLocalTime treats Unspecified as UTC; ToUniversalTime
//   treats Unspecified as local. Conversions clamp to MinValue / MaxValue.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() noexcept = default;
    // Ticks outside [MinTicks, MaxTicks] throw ArgumentOutOfRangeError.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() noexcept { return DateTime(); }
    static DateTime MaxValue() noexcept;
    static DateTime UnixEpoch() noexcept; // 1970-01-01T00:00:00Z

    // The process clock (Clock::Get()).
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today(); // Now().Date()

    static bool IsLeapYear(int year);      // year outside 1..9999 throws ArgumentOutOfRangeError
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const noexcept { return m_ticks; }
    constexpr DateTimeKind Kind() const noexcept { return m_kind; }
    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    int Hour() const noexcept;
    int Minute() const noexcept;
    int Second() const noexcept;
    int Millisecond() const noexcept;
    Engine::DayOfWeek DayOfWeek() const noexcept;
    int DayOfYear() const noexcept;
    DateTime Date() const noexcept; // midnight of the same day, same kind
    TimeSpan TimeOfDay() const noexcept;

    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddDays(double value) const; // fractional units round to the nearest tick
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    // The day is clipped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(const DateTime& other) const noexcept; // tick difference, kinds ignored

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(const DateTime& other) const noexcept { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    constexpr bool operator==(const DateTime& other) const noexcept { return m_ticks == other.m_ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const noexcept {
        return m_ticks <=> other.m_ticks;
    }

    static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind) noexcept;
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Instant of this value as Unix time: a Local value is converted to UTC first,
    // Utc and Unspecified values are read as UTC. Whole units round toward negative infinity.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;
    // Utc results; outside the DateTime range throws ArgumentOutOfRangeError.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // Round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z" (Utc), the local offset
    // "+hh:mm" / "-hh:mm" (Local) or nothing (Unspecified).
    std::string ToRoundTripString() const;
    // The same with trailing zero fraction digits removed (no point when the fraction is zero).
    std::string ToIsoString() const;
    std::string ToString() const { return ToRoundTripString(); }
    // With a format text, in the invariant culture. One letter is a standard form: d
    // "MM/dd/yyyy", D "dddd, dd MMMM yyyy", f, F (D with "HH:mm", "HH:mm:ss"), g, G (d
    // with "HH:mm", "HH:mm:ss"), M/m "MMMM dd", O/o the round-trip form, R/r
    // "ddd, dd MMM yyyy HH:mm:ss GMT", s "yyyy-MM-ddTHH:mm:ss", t "HH:mm", T "HH:mm:ss",
    // u "yyyy-MM-dd HH:mm:ss" + "Z", U as F in UTC, Y/y "yyyy MMMM" (R, r and u show the
    // value as it is). Longer texts are custom: d dd ddd dddd, M MM MMM MMMM, y yy yyy…,
    // h hh (12-hour), H HH, m mm, s ss, f… / F… (1 to 7 fraction digits; F drops
    // trailing zeros, and the point before none), t tt (A / AM), g ("A.D."), z zz zzz
    // (the UTC offset: zero for Utc, else the local one), K ("Z", the local offset or
    // nothing, by kind), ':' and '/', quoted text, '\' escapes, "%x" one letter as
    // custom. An empty format is ToString(). A bad format raises FormatError.
    std::string ToString(std::string_view format) const;

    // Exactly the round-trip form (seven fraction digits). "Z" gives Utc, an offset gives the
    // instant converted to Local, nothing gives Unspecified. Bad text throws FormatError.
    static DateTime ParseRoundTrip(std::string_view text);
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text) noexcept;
    // ISO 8601 "yyyy-MM-dd[(T| )HH:mm[:ss[.f…]]][Z|±hh:mm|±hhmm]" with 1..7 fraction digits,
    // kinds as ParseRoundTrip. Bad text throws FormatError.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text) noexcept;

private:
    struct Unchecked {};
    constexpr DateTime(Unchecked, std::int64_t ticks, DateTimeKind kind) noexcept : m_ticks(ticks), m_kind(kind) {}

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;

    friend class DateTimeOffset;
};

std::ostream& operator<<(std::ostream& out, const DateTime& value);

} // namespace Engine

// By ticks alone, as equality is: the kind does not take part.
template <>
struct std::hash<Engine::DateTime> {
    std::size_t operator()(const Engine::DateTime& time) const noexcept { return std::hash<std::int64_t>{}(time.Ticks()); }
};
