/*
 * Builds, converts, parses and prints spans held as one signed 64-bit count of 100 ns ticks.
 * Doubles come in through FromUnits, whole components through TicksFromParts and text through
 * ParseSpan, and all three check the range. ParseSpan reports a status, so that Parse can throw
 * where TryParse returns nothing. Add, Subtract, Negate and Duration throw on overflow instead of
 * wrapping. ToString writes a form that ParseSpan reads back to the same ticks, the lowest value
 * included.
 */
#include "engine/Time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "engine/Core/Errors.h"
#include "engine/Time/TextCursor.h"

namespace Engine {

namespace {

// TicksFromParts checks its total against this before scaling, so the multiplication to ticks
// cannot overflow.
constexpr std::int64_t MaxWholeMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

TimeSpan FromUnits(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentError("A time span cannot be made from NaN.");
    // std::round takes halves away from zero: 2.5 ticks become 3 and -2.5 become -3. An infinite
    // value passes through here and fails the range check below.
    const double ticks = std::round(value * ticksPerUnit);
    // 2^63 is the first double past INT64_MAX; everything below it converts exactly.
    if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0)
        throw OverflowError("The time span is too long for its tick range.");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Parts need not be normalised and their signs may differ: 1 hour and -30 minutes give 30 minutes,
// or 18,000,000,000 ticks.
std::int64_t TicksFromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                            std::int64_t milliseconds) {
    // Every part fits in 32 bits, so the millisecond total fits in 64 bits without overflow.
    const std::int64_t totalMs =
        (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (totalMs > MaxWholeMilliseconds || totalMs < -MaxWholeMilliseconds)
        throw ArgumentOutOfRangeError("The time span is too long for its tick range.");
    return totalMs * TimeSpan::TicksPerMillisecond;
}

enum class ParseStatus { Ok, Format, Overflow };

ParseStatus ParseSpan(std::string_view text, std::int64_t& ticks) {
    Detail::TextCursor c{text};
    c.SkipSpace();
    const bool negative = c.Take('-');
    std::int64_t first = 0;
    // Eight digits are allowed because this number may be days or hours; what follows decides. "5"
    // is five days, "5:00" five hours, "5.06:00" five days and six hours.
    int n = c.Digits(first, 8);
    if (n == 0) return ParseStatus::Format;
    if (n < 0) return ParseStatus::Overflow;

    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // The colon is only peeked at, so that both forms with a time part meet at the same Take(':')
    // below.
    if (c.Peek() == ':') {
        hours = first;
    } else if (c.Take('.')) {
        days = first;
        n = c.Digits(hours, 2);
        if (n <= 0) return ParseStatus::Format;
        if (c.Peek() != ':') return ParseStatus::Format;
    } else {
        days = first;
        c.SkipSpace();
        if (!c.AtEnd()) return ParseStatus::Format;
        // INT64_MAX / TicksPerDay is 10,675,199, so the product below fits for either sign.
        if (days > 10675199) return ParseStatus::Overflow;
        ticks = (negative ? -days : days) * TimeSpan::TicksPerDay;
        return ParseStatus::Ok;
    }
    if (!c.Take(':')) return ParseStatus::Format;
    n = c.Digits(minutes, 2);
    if (n <= 0) return ParseStatus::Format;
    if (c.Take(':')) {
        n = c.Digits(seconds, 2);
        if (n <= 0) return ParseStatus::Format;
        if (c.Take('.')) {
            const std::size_t start = c.pos;
            n = c.Digits(fraction, 7);
            if (n <= 0) return ParseStatus::Format;
            // Pads to seven places so that the fraction counts ticks: ".5" is read as 5 and
            // becomes 5,000,000, half a second.
            for (std::size_t digits = c.pos - start; digits < 7; ++digits) fraction *= 10;
        }
    }
    c.SkipSpace();
    if (!c.AtEnd()) return ParseStatus::Format;
    // Hours do not carry into days: "24:00" ends here as an overflow, while "1.00:00" is accepted.
    if (hours > 23 || minutes > 59 || seconds > 59 || days > 10675199) return ParseStatus::Overflow;

    // Magnitudes are bounded above, so the sum cannot overflow before the final range check.
    const unsigned __int128 magnitude = static_cast<unsigned __int128>(days) * TimeSpan::TicksPerDay +
                                        hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                                        seconds * TimeSpan::TicksPerSecond + fraction;
    // The negative side reaches one tick further, as INT64_MIN is -2^63 and INT64_MAX is 2^63 - 1.
    const unsigned __int128 limit = negative ? static_cast<unsigned __int128>(INT64_MAX) + 1 : INT64_MAX;
    if (magnitude > limit) return ParseStatus::Overflow;
    // Negating in 128 bits lets a magnitude of 2^63 become INT64_MIN without a signed overflow.
    ticks = negative ? static_cast<std::int64_t>(-static_cast<__int128>(magnitude)) : static_cast<std::int64_t>(magnitude);
    return ParseStatus::Ok;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : m_ticks(TicksFromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_ticks(TicksFromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, static_cast<double>(TicksPerMillisecond));
}

double TimeSpan::TotalDays() const noexcept { return static_cast<double>(m_ticks) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const noexcept { return static_cast<double>(m_ticks) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const noexcept { return static_cast<double>(m_ticks) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const noexcept { return static_cast<double>(m_ticks) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const noexcept {
    const double ms = static_cast<double>(m_ticks) * (1.0 / TicksPerMillisecond);
    constexpr double limit = static_cast<double>(MaxWholeMilliseconds);
    // For MaxValue, ms is about 922337203685477.58 and is brought down to 922337203685477.
    if (ms > limit) return limit;
    if (ms < -limit) return -limit;
    return ms;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin detects the overflow without performing it as plain signed addition, which would
    // be undefined behaviour.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &result))
        throw OverflowError("The time span is too long for its tick range.");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &result))
        throw OverflowError("The time span is too long for its tick range.");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (m_ticks == INT64_MIN) throw OverflowError("TimeSpan::MinValue has no negation in range.");
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (m_ticks == INT64_MIN) throw OverflowError("TimeSpan::MinValue has no absolute value in range.");
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

std::string TimeSpan::ToString() const {
    // Work on the unsigned magnitude so MinValue prints without overflow.
    const bool negative = m_ticks < 0;
    // Unsigned subtraction wraps by definition, so INT64_MIN gives 2^63. For -26 hours the
    // magnitude splits into 1 day and 2 hours, printed as "-1.02:00:00".
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(m_ticks) : static_cast<std::uint64_t>(m_ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t rest = magnitude % TicksPerDay;
    const unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    rest %= TicksPerHour;
    const unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute);
    rest %= TicksPerMinute;
    const unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond);
    const unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);

    std::string out;
    if (negative) out += '-';
    if (days != 0) {
        out += std::to_string(days);
        out += '.';
    }
    char buffer[24];
    int length = 0;
    // The leading zeros carry meaning: one tick must print as .0000001, since .1 would read back
    // as a tenth of a second.
    if (fraction != 0)
        length = std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u.%07u", hours, minutes, seconds, fraction);
    else
        length = std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", hours, minutes, seconds);
    out.append(buffer, static_cast<std::size_t>(length));
    return out;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    std::int64_t ticks = 0;
    switch (ParseSpan(text, ticks)) {
    case ParseStatus::Ok: return TimeSpan(ticks);
    case ParseStatus::Overflow:
        throw OverflowError("The time span '" + std::string(text) + "' has a part out of range (hours 0 to 23, minutes and seconds 0 to 59, up to 7 fraction digits).");
    case ParseStatus::Format: break;
    }
    throw FormatError("The text '" + std::string(text) + "' is not a time span ([-][d.]hh:mm[:ss[.f]]).");
}

// Bad text arrives from ParseSpan as a status, so nothing has to be caught here; the kind of
// failure is dropped.
std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) noexcept {
    std::int64_t ticks = 0;
    if (ParseSpan(text, ticks) != ParseStatus::Ok) return std::nullopt;
    return TimeSpan(ticks);
}

std::ostream& operator<<(std::ostream& out, const TimeSpan& value) { return out << value.ToString(); }

} // namespace Engine
