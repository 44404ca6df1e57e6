/*
 * Checks the text that dates, dates with an offset and time spans produce for standard and custom
 * format strings. Each table row holds a function instead of a finished string, so formatting
 * happens inside the test, after the fixture has installed its fake clock; a local value needs
 * that clock for its +02:00 offset. The parameterised test runs each row as a test of its own, and
 * a separate test covers formats that must be refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/FakeClock.h"
#include "engine/Time/TimeSpan.h"

using namespace Engine;

namespace {

// Local time in these tests is a fixed +02:00 zone.
class DateTimeFormatTest : public testing::Test {
protected:
    // Must be declared before the scoped clock, which is built from it: members are initialised in
    // declaration order and destroyed in reverse.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(DateTime(2026, 3, 1, DateTimeKind::Utc), TimeSpan::FromHours(2));
    ScopedClock scoped{clock};
};

// Sunday 2026-03-01 14:05:09.1234567.
DateTime Afternoon(DateTimeKind kind = DateTimeKind::Unspecified) {
    // 123ms is 1,230,000 ticks; adding 4567 gives 1,234,567, so each of the seven fraction digits
    // is different and a dropped or swapped one shows.
    return DateTime(2026, 3, 1, 14, 5, 9, 123, kind).AddTicks(4567);
}

struct FormatCase {
    // Becomes part of the googletest test name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    std::function<std::string()> text;
    std::string expected;
};

// Captures copies, because the function is kept in a static table and runs long after the
// arguments are gone.
std::function<std::string()> D(DateTime value, std::string format) {
    return [value, format] { return value.ToString(format); };
}

std::function<std::string()> S(TimeSpan value, std::string format) {
    return [value, format] { return value.ToString(format); };
}

// The same clock reading in two kinds, to show which formats convert. "U" shifts the local value
// to 12:05:09 and leaves the UTC one at 14:05:09, while "R" and "u" print the local reading
// unshifted.
const DateTime kLocal = DateTime(2026, 3, 1, 14, 5, 9, DateTimeKind::Local);
const DateTime kUtc = DateTime(2026, 3, 1, 14, 5, 9, DateTimeKind::Utc);
const TimeSpan kSpan = TimeSpan(1, 2, 3, 4, 567);

// A lone letter is a standard form, so "%" is needed to use it as a custom one: "d" gives
// 03/01/2026 but "%d" gives 1. F drops trailing zeros, and in dates an unused point before it goes
// too; the escaped point of a span stays, giving "07.". Unlike plain dates, dates with an offset
// convert for "u" and "r": 14:05 at -05:00 prints as 19:05. A custom span format prints no minus
// sign, so a caller has to add it. The smallest span is in the table because its tick count has no
// positive counterpart in 64 bits.
const FormatCase kCases[] = {
    // Standard date forms.
    {"ShortDate", D(Afternoon(), "d"), "03/01/2026"},
    {"LongDate", D(Afternoon(), "D"), "Sunday, 01 March 2026"},
    {"FullShortTime", D(Afternoon(), "f"), "Sunday, 01 March 2026 14:05"},
    {"FullLongTime", D(Afternoon(), "F"), "Sunday, 01 March 2026 14:05:09"},
    {"GeneralShortTime", D(Afternoon(), "g"), "03/01/2026 14:05"},
    {"GeneralLongTime", D(Afternoon(), "G"), "03/01/2026 14:05:09"},
    {"MonthDay", D(Afternoon(), "M"), "March 01"},
    {"RoundTripUnspecified", D(Afternoon(), "O"), "2026-03-01T14:05:09.1234567"},
    {"RoundTripUtc", D(kUtc, "o"), "2026-03-01T14:05:09.0000000Z"},
    {"RoundTripLocal", D(kLocal, "O"), "2026-03-01T14:05:09.0000000+02:00"},
    {"Rfc1123ShowsTheValueAsItIs", D(kLocal, "R"), "Sun, 01 Mar 2026 14:05:09 GMT"},
    {"Sortable", D(Afternoon(), "s"), "2026-03-01T14:05:09"},
    {"ShortTime", D(Afternoon(), "t"), "14:05"},
    {"LongTime", D(Afternoon(), "T"), "14:05:09"},
    {"UniversalSortable", D(kLocal, "u"), "2026-03-01 14:05:09Z"},
    {"UniversalFullOfLocal", D(kLocal, "U"), "Sunday, 01 March 2026 12:05:09"},
    {"UniversalFullOfUtc", D(kUtc, "U"), "Sunday, 01 March 2026 14:05:09"},
    {"YearMonth", D(Afternoon(), "y"), "2026 March"},
    {"EmptyIsTheValuesOwnText", D(Afternoon(), ""), "2026-03-01T14:05:09.1234567"},
    // Custom date forms.
    {"CustomIso", D(Afternoon(), "yyyy-MM-dd HH:mm:ss.fff"), "2026-03-01 14:05:09.123"},
    {"CustomUnpadded", D(Afternoon(), "d/M/yy h:m:s tt"), "1/3/26 2:5:9 PM"},
    {"CustomNames", D(Afternoon(), "ddd dd MMM, dddd MMMM"), "Sun 01 Mar, Sunday March"},
    {"CustomQuotedAndEscaped", D(Afternoon(), "hh 'h' \"at\" \\t t"), "02 h at t P"},
    {"CustomTrimmedFraction", D(Afternoon(), "ss.FFFFFFF"), "09.1234567"},
    {"CustomTrimmedFractionDropsThePoint", D(kUtc, "HH:mm:ss.FFF"), "14:05:09"},
    {"CustomOneLetter", D(Afternoon(), "%d"), "1"},
    {"CustomOneLetterYear", D(Afternoon(), "%y"), "26"},
    {"CustomLongYear", D(Afternoon(), "yyyyy"), "02026"},
    {"CustomEra", D(Afternoon(), "yyyy gg"), "2026 A.D."},
    {"CustomMidnightIsTwelveAm", D(DateTime(2026, 3, 1, 0, 30, 0), "h:mm tt"), "12:30 AM"},
    {"CustomNoonIsTwelvePm", D(DateTime(2026, 3, 1, 12, 0, 0), "hh:mm tt"), "12:00 PM"},
    {"CustomOffsetOfLocal", D(kLocal, "z zz zzz K"), "+2 +02 +02:00 +02:00"},
    {"CustomOffsetOfUtc", D(kUtc, "zzz K"), "+00:00 Z"},
    {"CustomKindOfUnspecified", D(Afternoon(), "HH:mmK"), "14:05"},
    // Dates with an offset.
    {"OffsetCustom", [] { return DateTimeOffset(Afternoon(), TimeSpan::FromHours(-5)).ToString("yyyy-MM-dd HH:mm zzz K"); },
     "2026-03-01 14:05 -05:00 -05:00"},
    {"OffsetRoundTrip", [] { return DateTimeOffset(kUtc.AddHours(0), TimeSpan()).ToString("O"); }, "2026-03-01T14:05:09.0000000+00:00"},
    {"OffsetUniversalSortableIsInUtc", [] { return DateTimeOffset(Afternoon(), TimeSpan::FromHours(-5)).ToString("u"); },
     "2026-03-01 19:05:09Z"},
    {"OffsetRfc1123IsInUtc", [] { return DateTimeOffset(Afternoon(), TimeSpan::FromHours(-5)).ToString("r"); },
     "Sun, 01 Mar 2026 19:05:09 GMT"},
    // Time spans.
    {"SpanConstant", S(kSpan, "c"), "1.02:03:04.5670000"},
    {"SpanEmptyIsConstant", S(kSpan, ""), "1.02:03:04.5670000"},
    {"SpanShort", S(kSpan, "g"), "1:2:03:04.567"},
    {"SpanShortWithoutDays", S(TimeSpan(5, 6, 7), "g"), "5:06:07"},
    {"SpanLong", S(kSpan, "G"), "1:02:03:04.5670000"},
    {"SpanLongWithoutDays", S(TimeSpan(5, 6, 7), "G"), "0:05:06:07.0000000"},
    {"SpanShortNegative", S(-kSpan, "g"), "-1:2:03:04.567"},
    {"SpanShortMinValue", S(TimeSpan::MinValue(), "g"), "-10675199:2:48:05.4775808"},
    {"SpanCustom", S(kSpan, "hh\\:mm\\:ss"), "02:03:04"},
    {"SpanCustomDaysPadded", S(kSpan, "dddd\\.hh"), "0001.02"},
    {"SpanCustomQuoted", S(kSpan, "mm':'ss'.'fff"), "03:04.567"},
    {"SpanCustomTrimmedFraction", S(TimeSpan(5, 6, 7), "ss\\.FFF"), "07."},
    {"SpanCustomOneLetter", S(kSpan, "%h"), "2"},
    {"SpanCustomHasNoSign", S(-kSpan, "hh\\:mm"), "02:03"},
};

// Deriving from the fixture puts the fixed zone in place before a row's function runs.
class DateTimeFormats : public DateTimeFormatTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(DateTimeFormats, FormatInvariantly) { EXPECT_EQ(GetParam().text(), GetParam().expected); }

// Uses the row's name in place of the default index, so a failing format can be recognised from
// the test name.
INSTANTIATE_TEST_SUITE_P(Time, DateTimeFormats, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST_F(DateTimeFormatTest, BadFormatsRaiseFormatError) {
    // Covers unknown letters, a "%" with no usable letter after it, an unclosed quote and a
    // trailing backslash. Eight f's ask for one digit more than the seven a tick can fill.
    for (const char* format : {"Q", "%", "%%", "ffffffff", "'open", "HH\\", "x"}) {
        EXPECT_THROW(Afternoon().ToString(format), FormatError) << format;
    }
    EXPECT_THROW(DateTimeOffset(Afternoon(), TimeSpan()).ToString("U"), FormatError) << "U is for plain dates";
    // A bare colon is refused in spans, although dates accept it; the table above has to write it
    // as "\\:" or in quotes. Runs of h and d that are too long fail as well.
    for (const char* format : {"hh:mm", "hhh", "ddddddddd", "x", "'open", "ffffffff", "%"}) {
        EXPECT_THROW(kSpan.ToString(format), FormatError) << format;
    }
    // EXPECT_THROW checks just the type, so the message needs a catch block. That this format
    // throws at all is checked by the loop above.
    try {
        kSpan.ToString("hh:mm");
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("'hh:mm'"), std::string::npos) << "names the format";
    }
}

} // namespace
