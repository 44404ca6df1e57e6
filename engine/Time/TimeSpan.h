#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A signed length of time in ticks of 100 ns.
// - Arithmetic that leaves the 64-bit tick range throws OverflowError.
// - From…(double) rounds to the nearest tick; NaN throws ArgumentError, out of range OverflowError.
// - Text form "[-][d.]hh:mm:ss[.fffffff]" (the fraction only when not zero, always seven digits).
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : m_ticks(ticks) {}
    // Component constructors; a total outside the tick range throws ArgumentOutOfRangeError.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() noexcept { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() noexcept { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() noexcept { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr std::int64_t Ticks() const noexcept { return m_ticks; }

    // Whole components; each carries the sign of the span.
    int Days() const noexcept { return static_cast<int>(m_ticks / TicksPerDay); }
    int Hours() const noexcept { return static_cast<int>((m_ticks / TicksPerHour) % 24); }
    int Minutes() const noexcept { return static_cast<int>((m_ticks / TicksPerMinute) % 60); }
    int Seconds() const noexcept { return static_cast<int>((m_ticks / TicksPerSecond) % 60); }
    int Milliseconds() const noexcept { return static_cast<int>((m_ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const noexcept;
    double TotalHours() const noexcept;
    double TotalMinutes() const noexcept;
    double TotalSeconds() const noexcept;
    // Saturates at ±(INT64_MAX / TicksPerMillisecond), the whole milliseconds a span can hold.
    double TotalMilliseconds() const noexcept;

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;   // MinValue throws OverflowError
    TimeSpan Duration() const; // absolute value; MinValue throws OverflowError

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

    constexpr auto operator<=>(const TimeSpan&) const noexcept = default;
    constexpr bool operator==(const TimeSpan&) const noexcept = default;

    std::string ToString() const;
    // With a format text, in the invariant culture: "c", "t", "T" and empty are ToString();
    // "g" "[-][d:]h:mm:ss[.FFFFFFF]"; "G" "[-]d:hh:mm:ss.fffffff". Longer texts are
    // custom, of the magnitude (no sign): d… (days, up to 8 digits), h hh, m mm, s ss,
    // f… / F… (1 to 7 fraction digits; F drops trailing zeros); every other character
    // must be quoted or escaped ("hh\:mm"); "%x" one letter as custom. A bad format raises
    // FormatError.
    std::string ToString(std::string_view format) const;
    // Accepts "[ws][-]{d | [d.]hh:mm[:ss[.f…]]}[ws]" with up to seven fraction digits.
    // Bad text throws FormatError; a component out of range (hours > 23, …) throws OverflowError.
    static TimeSpan Parse(std::string_view text);
    static std::optional<TimeSpan> TryParse(std::string_view text) noexcept;

private:
    std::int64_t m_ticks = 0;
};

std::ostream& operator<<(std::ostream& out, const TimeSpan& value);

} // namespace Engine

template <>
struct std::hash<Engine::TimeSpan> {
    std::size_t operator()(const Engine::TimeSpan& span) const noexcept { return std::hash<std::int64_t>{}(span.Ticks()); }
};
