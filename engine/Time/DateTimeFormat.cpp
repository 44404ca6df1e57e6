// Date, date-with-offset and time-span text with a format text, in the invariant
// culture: English month and day names, "AM"/"PM", '/' and ':' as separators.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/TimeSpan.h"

namespace Engine {
namespace {

// Each name's position is its index: FormatDateCustom casts wall.DayOfWeek() straight to a
// subscript, so Sunday must stay at 0, and it reads the months at Month() - 1. The three-letter
// forms are cut from the front of these names.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                          "July",    "August",   "September", "October", "November", "December"};

// It must not return, because callers rely on it: FormatDate uses its pattern right after the
// check, and the default case of FormatSpanCustom has no break. `kind` only words the message, so
// dates and time spans can share the helpers below.
[[noreturn]] void ThrowBadFormat(std::string_view kind, std::string_view format) {
    std::string message = "The format text '";
    message.append(format).append("' is not a valid ").append(kind).append(" format.");
    throw FormatError(message);
}

// Zeros are added before the sign, so -5 with two digits gives "-05". minDigits is a minimum and
// never cuts: 2026 with three digits stays "2026".
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    if (value < 0) out += '-';
    out += digits;
}

// How often the character at `at` repeats from there.
int RunLength(std::string_view format, std::size_t at) {
    // `at` must be a valid index. The result is at least 1, which keeps the format loops moving
    // forward.
    std::size_t end = at + 1;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

// Appends the quoted text that starts at `at` (the quote); returns its length with the
// quotes. A backslash inside escapes the next character.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t at, std::string_view kind) {
    const char quote = format[at];
    std::size_t i = at + 1;
    // For the six characters 'a\'b' the loop appends a'b: the backslash is skipped and the quote
    // after it is taken as text, so it does not end the loop. i stops at 5, and the returned
    // length is 6.
    for (; i < format.size() && format[i] != quote; ++i) {
        if (format[i] == '\\') {
            if (++i >= format.size()) ThrowBadFormat(kind, format);
        }
        out += format[i];
    }
    if (i >= format.size()) ThrowBadFormat(kind, format); // no closing quote
    return i - at + 1;
}

// "\x" (the next character as it is) and "%x" (one letter read as a custom format rather
// than a standard one), shared by every custom format: the characters used.
std::size_t AppendEscapeOrPercent(std::string& out, std::string_view format, std::size_t at, std::string_view kind) {
    if (format[at] == '\\') {
        if (at + 1 >= format.size()) ThrowBadFormat(kind, format);
        out += format[at + 1];
        return 2;
    }
    // A '%' writes nothing and uses one character, so the next turn of the caller's loop reads the
    // letter after it: "%d" reaches the 'd' case with a run of 1. At the end, or before another
    // '%', there is no letter to introduce.
    if (at + 1 >= format.size() || format[at + 1] == '%') ThrowBadFormat(kind, format);
    return 1;
}

// The first `digits` of the seven fraction digits of `ticks` within its second.
std::string FractionText(std::int64_t ticks, int digits, bool trimZeros) {
    // The remainder loses its leading zeros as a number, so they are put back before cutting:
    // 123000 ticks become "0123000", and three digits of that are "012". Digits are cut, not
    // rounded. `ticks` must not be negative and `digits` must be 0 to 7.
    std::string text = std::to_string(ticks % TimeSpan::TicksPerSecond);
    text.insert(0, 7 - text.size(), '0');
    text.resize(static_cast<std::size_t>(digits));
    if (trimZeros) {
        while (!text.empty() && text.back() == '0') text.pop_back();
    }
    return text;
}

// The sign is taken first and the rest works on the magnitude, so the minutes never carry a second
// sign. An offset of -330 minutes gives "-5" for count 1, "-05" for 2 and "-05:30" from 3 on.
std::string OffsetText(std::int64_t offsetTicks, int count) {
    std::string out(1, offsetTicks < 0 ? '-' : '+');
    const std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    AppendNumber(out, minutes / 60, count >= 2 ? 2 : 1);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, minutes % 60, 2);
    }
    return out;
}

// A date to format: its wall-clock ticks, what 'K' shows and the offset 'z' shows.
struct Moment {
    DateTime wall;
    // Kept apart from offsetTicks because a date of no known zone still has an offset to show:
    // with None, 'K' writes nothing while 'z' writes what offsetTicks returns.
    enum class Zone { None, Utc, Offset } zone = Zone::None;
    std::function<std::int64_t()> offsetTicks; // read only when a format asks for it
};

// Reads the format as runs of one repeated character, where the run's length picks the form: "d"
// is the bare day, "dd" pads it, "ddd" is the short name and longer runs the full name. Standard
// patterns come through here too, so a change to a letter also changes the patterns that use it.
std::string FormatDateCustom(const Moment& moment, std::string_view format) {
    constexpr std::string_view kind = "date";
    const DateTime& wall = moment.wall;
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int count = RunLength(format, i);
        // The whole run is consumed unless a case sets another length. Quotes, escapes and '%'
        // must do so, as their length does not depend on the run.
        std::size_t used = static_cast<std::size_t>(count);
        switch (c) {
        case 'd':
            if (count <= 2) {
                AppendNumber(out, wall.Day(), count);
            } else {
                const std::string_view name = kDayNames[static_cast<std::size_t>(wall.DayOfWeek())];
                out += count == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'M':
            if (count <= 2) {
                AppendNumber(out, wall.Month(), count);
            } else {
                const std::string_view name = kMonthNames[static_cast<std::size_t>(wall.Month() - 1)];
                out += count == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'y':
            if (count <= 2) {
                // Two digits of the year at most: 2005 gives "5" for "y" and "05" for "yy". From
                // three letters on the full year is written, padded to the run's length.
                AppendNumber(out, wall.Year() % 100, count);
            } else {
                AppendNumber(out, wall.Year(), count);
            }
            break;
        // Maps 0 to 23 onto a 12-hour dial without a zero: hour 0 gives 11 % 12 + 1 = 12, hour 12
        // gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': AppendNumber(out, (wall.Hour() + 11) % 12 + 1, count >= 2 ? 2 : 1); break;
        case 'H': AppendNumber(out, wall.Hour(), count >= 2 ? 2 : 1); break;
        case 'm': AppendNumber(out, wall.Minute(), count >= 2 ? 2 : 1); break;
        case 's': AppendNumber(out, wall.Second(), count >= 2 ? 2 : 1); break;
        case 't': {
            const std::string_view designator = wall.Hour() < 12 ? "AM" : "PM";
            out += count == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'f':
        case 'F':
            if (count > 7) ThrowBadFormat(kind, format);
            if (c == 'f') {
                out += FractionText(wall.Ticks(), count, false);
            } else {
                const std::string digits = FractionText(wall.Ticks(), count, true);
                // With "ss.FFF" and no fraction the output ends in "07." at this point, and the
                // point is taken back to leave "07". This looks at the text written so far, so it
                // must run before the digits are added.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back(); // no point before nothing
                out += digits;
            }
            break;
        case 'g': out += "A.D."; break;
        case 'z': out += OffsetText(moment.offsetTicks(), count); break;
        case 'K':
            // 'K' does not form runs: "KK" writes the zone twice.
            used = 1;
            if (moment.zone == Moment::Zone::Utc) {
                out += 'Z';
            } else if (moment.zone == Moment::Zone::Offset) {
                out += OffsetText(moment.offsetTicks(), 3);
            }
            break;
        case '\'':
        case '"': used = AppendQuoted(out, format, i, kind); break;
        case '\\':
        case '%': used = AppendEscapeOrPercent(out, format, i, kind); break;
        default:
            out.append(static_cast<std::size_t>(count), c); // ':' and '/' are the invariant separators
            break;
        }
        i += used;
    }
    return out;
}

// The pattern of a one-letter standard date format, or empty for an unknown letter.
std::string_view StandardDatePattern(char letter) {
    // The patterns are string literals, so the returned views stay valid. 'F' and 'U' share one
    // pattern; FormatDate makes them differ by choosing the moment that is formatted.
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm': return "MMMM dd";
    case 'O':
    case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'R':
    // GMT has to be quoted, since a bare 'M' would be read as the month.
    case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: return {};
    }
}

// A date value's formats: R, r and u show `universal()` when `universalRu` (a date
// with an offset; a plain date shows itself with "GMT" or "Z"), U shows `universal()`
// and is offered only when `offersU`.
struct DateForms {
    // A function rather than a value, so the conversion to UTC runs only for the letters that need
    // it.
    std::function<Moment()> universal;
    bool universalRu = false;
    bool offersU = false;
};

// A single character is a standard format and any other length a custom one: "d" gives
// "MM/dd/yyyy", while "%d" has two characters and gives the day alone.
std::string FormatDate(const Moment& moment, std::string_view format, const DateForms& forms) {
    if (format.size() != 1) return FormatDateCustom(moment, format);
    const char letter = format[0];
    const std::string_view pattern = StandardDatePattern(letter);
    if (pattern.empty() || (letter == 'U' && !forms.offersU)) ThrowBadFormat("date", format);
    const bool inUtc = letter == 'U' || (forms.universalRu && (letter == 'R' || letter == 'r' || letter == 'u'));
    return FormatDateCustom(inUtc ? forms.universal() : moment, pattern);
}

// A Local date shows its offset for 'K' and an Unspecified one shows nothing, but both take the
// local offset for 'z'.
Moment MomentOf(const DateTime& value) {
    Moment moment{value, Moment::Zone::None, {}};
    if (value.Kind() == DateTimeKind::Utc) {
        moment.zone = Moment::Zone::Utc;
        moment.offsetTicks = [] { return std::int64_t{0}; };
    } else {
        if (value.Kind() == DateTimeKind::Local) moment.zone = Moment::Zone::Offset;
        // `value` is captured by copy, so the function does not depend on the caller's date. The
        // clock is asked only when the format reaches 'z' or an offset 'K'.
        moment.offsetTicks = [value] { return Clock::Get().UtcOffsetOfLocal(value).Ticks(); };
    }
    return moment;
}

// ---- time spans ----

std::uint64_t Magnitude(const TimeSpan& value) {
    // Negating in unsigned arithmetic also holds for the lowest tick count, whose magnitude, 2^63,
    // does not fit a signed 64-bit integer.
    return value.Ticks() < 0 ? 0 - static_cast<std::uint64_t>(value.Ticks()) : static_cast<std::uint64_t>(value.Ticks());
}

// Works on the magnitude and writes no sign, so one hour and minus one hour both give "01" for
// "hh". TimeSpan::ToString puts the minus in front itself for "g" and "G".
std::string FormatSpanCustom(const TimeSpan& value, std::string_view format) {
    constexpr std::string_view kind = "time span";
    const std::uint64_t magnitude = Magnitude(value);
    // Counts whole units and wraps them at `modulo`; 0 means no wrap, which days use as the
    // largest unit. For 26 hours the day part is 1 and the hour part 26 % 24 = 2.
    const auto part = [&](std::int64_t unit, std::int64_t modulo) {
        const std::uint64_t whole = magnitude / static_cast<std::uint64_t>(unit);
        return static_cast<std::int64_t>(modulo ? whole % static_cast<std::uint64_t>(modulo) : whole);
    };
    const auto fractionTicks = static_cast<std::int64_t>(magnitude % TimeSpan::TicksPerSecond);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int count = RunLength(format, i);
        std::size_t used = static_cast<std::size_t>(count);
        switch (c) {
        case 'd':
            // Eight digits are enough for the longest span of 64-bit ticks, 10675199 days.
            if (count > 8) ThrowBadFormat(kind, format);
            AppendNumber(out, part(TimeSpan::TicksPerDay, 0), count);
            break;
        case 'h':
        case 'm':
        case 's': {
            if (count > 2) ThrowBadFormat(kind, format);
            const std::int64_t number = c == 'h'   ? part(TimeSpan::TicksPerHour, 24)
                                        : c == 'm' ? part(TimeSpan::TicksPerMinute, 60)
                                                   : part(TimeSpan::TicksPerSecond, 60);
            AppendNumber(out, number, count);
            break;
        }
        case 'f':
        case 'F':
            if (count > 7) ThrowBadFormat(kind, format);
            out += FractionText(fractionTicks, count, c == 'F');
            break;
        case '\'':
        case '"': used = AppendQuoted(out, format, i, kind); break;
        case '\\':
        case '%': used = AppendEscapeOrPercent(out, format, i, kind); break;
        default:
            // Every literal of a time-span format is quoted or escaped ("hh\:mm").
            ThrowBadFormat(kind, format);
        }
        i += used;
    }
    return out;
}

} // namespace

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    // The two flags let R, r and u show the date's own clock reading, and offer U. The lambda
    // holds `this`, which is fine as FormatDate calls it before returning.
    return FormatDate(MomentOf(*this), format, DateForms{[this] { return MomentOf(ToUniversalTime()); }, false, true});
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    const std::int64_t offset = Offset().Ticks();
    const Moment moment{ClockDateTime(), Moment::Zone::Offset, [offset] { return offset; }};
    // The zone stays Offset rather than Utc, with an offset of zero to go with the UTC reading.
    const auto universal = [this] { return Moment{UtcDateTime(), Moment::Zone::Offset, [] { return std::int64_t{0}; }}; };
    return FormatDate(moment, format, DateForms{universal, true, false});
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
    // For 1 day, 2 hours, 3 minutes and 4.5 seconds "g" gives "1:2:03:04.5" and "G" gives
    // "1:02:03:04.5000000". "g" leaves out zero days and a zero fraction; "G" writes both.
    if (format == "g" || format == "G") {
        const bool full = format == "G";
        const std::uint64_t magnitude = Magnitude(*this);
        const std::uint64_t days = magnitude / static_cast<std::uint64_t>(TicksPerDay);
        const auto fraction = static_cast<std::int64_t>(magnitude % static_cast<std::uint64_t>(TicksPerSecond));
        std::string out = m_ticks < 0 ? "-" : "";
        if (full || days != 0) out.append(std::to_string(days)).append(":");
        out += FormatSpanCustom(*this, full ? "hh\\:mm\\:ss" : "h\\:mm\\:ss");
        if (full) {
            out.append(".").append(FractionText(fraction, 7, false));
        } else if (fraction != 0) {
            out.append(".").append(FractionText(fraction, 7, true));
        }
        return out;
    }
    // A lone letter that is no standard format is refused rather than read as a custom one; "%h"
    // asks for the custom letter.
    if (format.size() == 1) ThrowBadFormat("time span", format);
    return FormatSpanCustom(*this, format);
}

} // namespace Engine
