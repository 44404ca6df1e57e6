/*
 * Turns calendar fields, text and Unix times into one count of 100 ns ticks and back. Input is
 * checked on the way in, so later code relies on m_ticks lying within MinTicks to MaxTicks and
 * uses the Unchecked constructor once a result is known to fit. The Add methods end in AddTicks or
 * AddMonths, which hold the range checks. Whatever needs the current time or a local offset asks
 * the process clock, so those results depend on the clock installed at that moment. Parsing and
 * formatting share the IsoText helpers.
 */
#include "engine/Time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"
#include "engine/Time/IsoText.h"
#include "engine/Time/TextCursor.h"

namespace Engine {

namespace {

// Entry m counts the days before month m + 1, so days[m] - days[m - 1] is the length of month m:
// 60 - 31 = 29 for a leap February.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// A 400-year cycle is one day longer than four centuries (4 * 36524 + 1), and a 4-year cycle one
// day longer than four 365-day years. SplitDate has to correct for both extra days.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

[[noreturn]] void ThrowRange(const char* what) { throw ArgumentOutOfRangeError(what); }

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
        ThrowRange("The tick count lies outside the date range (years 1 to 9999).");
    return ticks;
}

// Returns -1 for an invalid date instead of throwing (shared by the parsers).
std::int64_t DateToTicksOrInvalid(int year, int month, int day) {
    // The month is checked before it indexes the table. The first valid date gives 0 ticks, so -1
    // cannot be mistaken for a result.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return -1;
    const int* days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) return -1;
    const std::int64_t y = year - 1;
    // Whole years before this one, plus their leap days, plus the days already past in this year.
    // For 1970-01-01, y is 1969 and n = 718685 + 492 - 19 + 4 = 719162, which times the ticks of a
    // day is UnixEpochTicks.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t DateToTicks(int year, int month, int day) {
    const std::int64_t ticks = DateToTicksOrInvalid(year, month, day);
    if (ticks < 0) ThrowRange("The year, month and day do not form a date.");
    return ticks;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        ThrowRange("The hour, minute and second do not form a time of day.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year cycles from the zero-based day number; what remains in n is
// the zero-based day of the year.
DateParts SplitDate(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle divides to a fifth century that does not exist. For
    // 2000-12-31 the remainder is 146096, giving 4; with 3 instead, the day stays in year 2000.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    // The same correction for the last day of a leap year: in that example n is 1460, which gives
    // 4. Using 3 leaves n = 365, day 366 of the year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    DateParts parts{};
    parts.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.dayOfYear = static_cast<int>(n + 1);
    const int* days = LeapYear(parts.year) ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 never overshoots, as no month has more than 31 days, so the loop only has to
    // move forward. For March 1 of a common year n is 59: the guess is month 2, and 59 >= days[2]
    // moves it to 3.
    int month = static_cast<int>(n >> 5) + 1;
    while (n >= days[month]) ++month;
    parts.month = month;
    parts.day = static_cast<int>(n - days[month - 1] + 1);
    return parts;
}

// Takes a 128-bit value so that the caller can add or subtract an offset without overflow before
// the range is applied.
std::int64_t ClampTicks(__int128 ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return static_cast<std::int64_t>(ticks);
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t q = value / divisor;
    // Division truncates toward zero, so a negative remainder needs one step down: -1 tick over a
    // second gives 0, then -1. The divisor must be positive.
    if (value % divisor < 0) --q;
    return q;
}

std::int64_t UnitsToTicks(double value, double ticksPerUnit) {
    const double ticks = std::round(value * ticksPerUnit);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected
    // before the cast. MaxTicks rounds up by one tick as a double, so this bound is slightly
    // loose; AddTicks makes the exact check.
    if (!(ticks >= -static_cast<double>(DateTime::MaxTicks) && ticks <= static_cast<double>(DateTime::MaxTicks)))
        ThrowRange("The amount to add lies outside the date range.");
    return static_cast<std::int64_t>(ticks);
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(CheckedTicks(ticks)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind) {
    if (millisecond < 0 || millisecond > 999) ThrowRange("The millisecond must be 0 to 999.");
    // Cannot leave the range: the latest possible value, 9999-12-31T23:59:59.999, is still below
    // MaxTicks.
    m_ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::MaxValue() noexcept { return DateTime(Unchecked{}, MaxTicks, DateTimeKind::Unspecified); }

DateTime DateTime::UnixEpoch() noexcept { return DateTime(Unchecked{}, UnixEpochTicks, DateTimeKind::Utc); }

DateTime DateTime::UtcNow() { return Clock::Get().UtcNow(); }
DateTime DateTime::Now() { return Clock::Get().Now(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) ThrowRange("The year must be 1 to 9999.");
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) ThrowRange("The month must be 1 to 12.");
    // IsLeapYear also rejects a year outside 1 to 9999, so both arguments are checked before the
    // table is read.
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const noexcept { return SplitDate(m_ticks).year; }
int DateTime::Month() const noexcept { return SplitDate(m_ticks).month; }
int DateTime::Day() const noexcept { return SplitDate(m_ticks).day; }
int DateTime::DayOfYear() const noexcept { return SplitDate(m_ticks).dayOfYear; }
// Each clock field divides down to its own unit and drops the larger ones with the remainder, so
// no calendar split is needed.
int DateTime::Hour() const noexcept { return static_cast<int>((m_ticks / TimeSpan::TicksPerHour) % 24); }
int DateTime::Minute() const noexcept { return static_cast<int>((m_ticks / TimeSpan::TicksPerMinute) % 60); }
int DateTime::Second() const noexcept { return static_cast<int>((m_ticks / TimeSpan::TicksPerSecond) % 60); }
int DateTime::Millisecond() const noexcept {
    return static_cast<int>((m_ticks / TimeSpan::TicksPerMillisecond) % 1000);
}

Engine::DayOfWeek DateTime::DayOfWeek() const noexcept {
    // Day 0, 0001-01-01, is a Monday, hence the + 1 to match Sunday = 0. For 1970-01-01, (719162 +
    // 1) % 7 = 4, Thursday.
    return static_cast<Engine::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const noexcept {
    return DateTime(Unchecked{}, m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind);
}

TimeSpan DateTime::TimeOfDay() const noexcept { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Both operands are bounded well inside the 64-bit range except value, so compare first.
    if (value > MaxTicks - m_ticks || value < MinTicks - m_ticks)
        ThrowRange("The result lies outside the date range (years 1 to 9999).");
    return DateTime(Unchecked{}, m_ticks + value, m_kind);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::Subtract(TimeSpan value) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) ThrowRange("The result lies outside the date range (years 1 to 9999).");
    return AddTicks(-value.Ticks());
}

// Two ticks in range differ by at most MaxTicks, so the result fits; it is negative when other is
// later.
TimeSpan DateTime::Subtract(const DateTime& other) const noexcept { return TimeSpan(m_ticks - other.m_ticks); }

DateTime DateTime::AddDays(double value) const {
    return AddTicks(UnitsToTicks(value, static_cast<double>(TimeSpan::TicksPerDay)));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(UnitsToTicks(value, static_cast<double>(TimeSpan::TicksPerHour)));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(UnitsToTicks(value, static_cast<double>(TimeSpan::TicksPerMinute)));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(UnitsToTicks(value, static_cast<double>(TimeSpan::TicksPerSecond)));
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(UnitsToTicks(value, static_cast<double>(TimeSpan::TicksPerMillisecond)));
}

DateTime DateTime::AddMonths(int months) const {
    // The limit equals 10000 years, the most that AddYears passes on.
    if (months < -120000 || months > 120000) ThrowRange("The months to add must be within -120000 to 120000.");
    const DateParts parts = SplitDate(m_ticks);
    // Count months from year 1 so the arithmetic needs no negative remainders.
    const std::int64_t index = static_cast<std::int64_t>(parts.year - 1) * 12 + (parts.month - 1) + months;
    if (index < 0 || index >= 9999 * 12)
        ThrowRange("The result lies outside the date range (years 1 to 9999).");
    const int year = static_cast<int>(index / 12) + 1;
    const int month = static_cast<int>(index % 12) + 1;
    // From 2023-01-31, one month gives index 24265, so year 2023 and month 2, and the day becomes
    // min(31, 28) = 28. The clipped days are lost: going back a month gives January 28.
    const int day = std::min(parts.day, DaysInMonth(year, month));
    return DateTime(Unchecked{}, DateToTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::AddYears(int years) const {
    // Bounding the years first keeps years * 12 from overflowing an int. February 29 plus one year
    // becomes February 28 through AddMonths.
    if (years < -10000 || years > 10000) ThrowRange("The years to add must be within -10000 to 10000.");
    return AddMonths(years * 12);
}

// Only relabels: the ticks stay, so the value may name another instant. Use the conversions to
// shift the time.
DateTime DateTime::SpecifyKind(const DateTime& value, DateTimeKind kind) noexcept {
    return DateTime(Unchecked{}, value.m_ticks, kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // The ticks are passed on as Local, so the clock gets the same question for an Unspecified
    // value as for a local one.
    const TimeSpan offset = Clock::Get().UtcOffsetOfLocal(DateTime(Unchecked{}, m_ticks, DateTimeKind::Local));
    return DateTime(Unchecked{}, ClampTicks(static_cast<__int128>(m_ticks) - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    // Here the ticks are passed on as Utc, the opposite reading of Unspecified from
    // ToUniversalTime. Converting an Unspecified value one way and then back therefore does not in
    // general undo a step.
    const TimeSpan offset = Clock::Get().UtcOffset(DateTime(Unchecked{}, m_ticks, DateTimeKind::Utc));
    return DateTime(Unchecked{}, ClampTicks(static_cast<__int128>(m_ticks) + offset.Ticks()), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Only Local goes through ToUniversalTime, which would shift an Unspecified value as well.
    const std::int64_t utc = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    // Half a second before the epoch is -5000000 ticks and gives -1, not 0.
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    const std::int64_t utc = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t min = (MinTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before multiplying, so the product below cannot overflow. The division cut the last
    // partial second off max, so the largest input gives 9999-12-31T23:59:59 exactly.
    if (seconds < min || seconds > max) ThrowRange("The Unix time in seconds must lie within the date range (-62135596800 to 253402300799).");
    return DateTime(Unchecked{}, UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t min = (MinTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < min || milliseconds > max)
        ThrowRange("The Unix time in milliseconds must lie within the date range (-62135596800000 to 253402300799999).");
    return DateTime(Unchecked{}, UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::string DateTime::ToRoundTripString() const {
    std::string out = IsoText::FormatWall(m_ticks, false);
    if (m_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (m_kind == DateTimeKind::Local) {
        // The offset is the one the current clock gives for this local time, so the same value can
        // print differently under another clock.
        out += IsoText::FormatOffset(Clock::Get().UtcOffsetOfLocal(*this).Ticks());
    }
    return out;
}

std::string DateTime::ToIsoString() const {
    std::string out = IsoText::FormatWall(m_ticks, true);
    if (m_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (m_kind == DateTimeKind::Local) {
        out += IsoText::FormatOffset(Clock::Get().UtcOffsetOfLocal(*this).Ticks());
    }
    return out;
}

namespace {

// Turns a parse result into a DateTime, passing a failed parse through as nullopt. The wall ticks
// of a successful parse are already in range, so the checked constructors do not throw here.
std::optional<DateTime> FromParsed(const std::optional<IsoText::Parsed>& parsed) {
    if (!parsed) return std::nullopt;
    switch (parsed->zone) {
    case IsoText::Zone::None: return DateTime(parsed->wallTicks, DateTimeKind::Unspecified);
    case IsoText::Zone::Utc: return DateTime(parsed->wallTicks, DateTimeKind::Utc);
    case IsoText::Zone::Offset: break;
    }
    // Wall time minus its offset is UTC: 01:00+02:00 becomes 23:00 of the day before.
    const std::int64_t utc = parsed->wallTicks - parsed->offsetMinutes * TimeSpan::TicksPerMinute;
    // An offset can push a valid wall time out of range, as with 0001-01-01T00:00+01:00. This must
    // return nullopt, because an exception would end the program in the noexcept TryParse methods.
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

[[noreturn]] void ThrowFormat(std::string_view text) {
    throw FormatError("The text '" + std::string(text) + "' is not a date and time.");
}

} // namespace

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    if (auto value = FromParsed(IsoText::Parse(text, true))) return *value;
    ThrowFormat(text);
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) noexcept {
    return FromParsed(IsoText::Parse(text, true));
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto value = FromParsed(IsoText::Parse(text, false))) return *value;
    ThrowFormat(text);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) noexcept {
    return FromParsed(IsoText::Parse(text, false));
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) { return out << value.ToRoundTripString(); }

// ---- shared text helpers ----

namespace IsoText {

// Reads left to right and gives up at the first mismatch. With roundTrip set, the optional parts
// become mandatory: 'T', seconds, seven fraction digits and the colon in an offset. Without it a
// date alone is enough, and time fields left out stay 0.
std::optional<Parsed> Parse(std::string_view text, bool roundTrip) noexcept {
    Detail::TextCursor r{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!r.Fixed(4, year) || !r.Take('-') || !r.Fixed(2, month) || !r.Take('-') || !r.Fixed(2, day))
        return std::nullopt;
    const bool hasTime = r.Take('T') || (!roundTrip && r.Take(' '));
    if (roundTrip && !hasTime) return std::nullopt;
    if (hasTime) {
        if (!r.Fixed(2, hour) || !r.Take(':') || !r.Fixed(2, minute)) return std::nullopt;
        const bool hasSeconds = r.Take(':');
        if (roundTrip && !hasSeconds) return std::nullopt;
        if (hasSeconds) {
            if (!r.Fixed(2, second)) return std::nullopt;
            const bool hasFraction = r.Take('.');
            if (roundTrip && !hasFraction) return std::nullopt;
            if (hasFraction) {
                int digits = 0;
                // Stops after seven digits, the resolution of a tick. An eighth digit stays unread
                // and fails the end check below.
                while (digits < 7 && r.Peek() >= '0' && r.Peek() <= '9') {
                    fraction = fraction * 10 + (r.Peek() - '0');
                    ++r.pos;
                    ++digits;
                }
                if (digits == 0 || (roundTrip && digits != 7)) return std::nullopt;
                // Scales a short fraction to ticks: ".5" reads 5 with one digit, and six more
                // factors of ten make 5000000, half a second.
                for (; digits < 7; ++digits) fraction *= 10;
            }
        }
    }
    // Rejects 24:00 and a leap second written as 60.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const std::int64_t date = DateToTicksOrInvalid(year, month, day);
    if (date < 0) return std::nullopt;

    Parsed parsed;
    parsed.wallTicks = date + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                       second * TimeSpan::TicksPerSecond + fraction;
    if (r.Take('Z') || (!roundTrip && r.Take('z'))) {
        parsed.zone = Zone::Utc;
    } else if (hasTime && (r.Peek() == '+' || r.Peek() == '-')) {
        const int sign = r.Peek() == '-' ? -1 : 1;
        ++r.pos;
        int offsetHours = 0, offsetMinutes = 0;
        if (!r.Fixed(2, offsetHours)) return std::nullopt;
        const bool colon = r.Take(':');
        if (roundTrip && !colon) return std::nullopt;
        if (!r.Fixed(2, offsetMinutes)) return std::nullopt;
        // The limit is on the total, so 14:00 passes and 14:30 (870 minutes against 840) fails.
        if (offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) return std::nullopt;
        parsed.zone = Zone::Offset;
        // The sign covers hours and minutes together: -05:30 is -330.
        parsed.offsetMinutes = sign * (offsetHours * 60 + offsetMinutes);
    }
    if (!r.AtEnd()) return std::nullopt;
    return parsed;
}

std::string FormatWall(std::int64_t ticks, bool trimFraction) {
    // The checked constructor throws for ticks outside the date range, which also keeps the year
    // within four digits.
    const DateTime value(ticks);
    char buffer[40];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(),
                               value.Day(), value.Hour(), value.Minute(), value.Second());
    std::string out(buffer, static_cast<std::size_t>(length));
    int fraction = static_cast<int>(ticks % TimeSpan::TicksPerSecond);
    int digits = 7;
    if (trimFraction) {
        // Must come before the loop, which would never end on 0 since 0 % 10 is always 0.
        if (fraction == 0) return out;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
    }
    // The width restores leading zeros: 500000 ticks trim to 5 with digits = 2, printed as ".05".
    length = std::snprintf(buffer, sizeof buffer, ".%0*d", digits, fraction);
    out.append(buffer, static_cast<std::size_t>(length));
    return out;
}

std::string FormatOffset(std::int64_t offsetTicks) {
    // The sign is kept apart from the magnitude, as minus thirty minutes has 0 hours and would
    // otherwise lose it in "-00:30". Any part below a minute is dropped.
    const char sign = offsetTicks < 0 ? '-' : '+';
    const std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign, static_cast<int>(minutes / 60),
                                     static_cast<int>(minutes % 60));
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace IsoText

} // namespace Engine
