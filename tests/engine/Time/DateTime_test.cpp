/*
 * Checks date arithmetic, calendar fields, zone conversion, Unix time and text parsing, mostly at
 * the points where they tend to break: leap days, the first and last tick, times before 1970 and
 * malformed text. The fixture installs a fake clock with a fixed +02:00 offset, and the
 * conversions to and from local time take their zone from it, so results do not depend on the
 * machine. Equality between dates ignores the kind, so tests that care about it compare Kind()
 * separately.
 */
#include "engine/Time/DateTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/FakeClock.h"

using namespace Engine;

namespace {

// Local time in these tests is a fixed +02:00 zone.
class DateTimeTest : public testing::Test {
protected:
    // Has to come before the scoped clock, whose initialiser uses it.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(DateTime(2026, 3, 1, DateTimeKind::Utc),
                                                                   TimeSpan::FromHours(2));
    ScopedClock scoped{clock};
};

TEST_F(DateTimeTest, CalendarFieldsMatchTheConstructorAcrossLeapRules) {
    struct Case {
        int y, m, d;
        int dayOfYear;
        DayOfWeek dow;
    };
    // Day 60 tells the leap rules apart. In 2000, a leap year, it is February 29 (31 + 29); in
    // 1900, divisible by 100 but not by 400, it is already March 1 (31 + 28 + 1). The first and
    // last rows sit at the two ends of the supported range.
    for (const Case& c : {Case{1, 1, 1, 1, DayOfWeek::Monday}, Case{2000, 2, 29, 60, DayOfWeek::Tuesday},
                          Case{1900, 3, 1, 60, DayOfWeek::Thursday}, Case{2024, 12, 31, 366, DayOfWeek::Tuesday},
                          Case{2026, 3, 1, 60, DayOfWeek::Sunday}, Case{9999, 12, 31, 365, DayOfWeek::Friday}}) {
        const DateTime value(c.y, c.m, c.d, 13, 14, 15, 16);
        EXPECT_EQ(value.Year(), c.y);
        EXPECT_EQ(value.Month(), c.m);
        EXPECT_EQ(value.Day(), c.d);
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear) << c.y;
        EXPECT_EQ(value.DayOfWeek(), c.dow) << c.y;
        EXPECT_EQ(value.Hour(), 13);
        EXPECT_EQ(value.Minute(), 14);
        EXPECT_EQ(value.Second(), 15);
        EXPECT_EQ(value.Millisecond(), 16);
        EXPECT_EQ(value.Date(), DateTime(c.y, c.m, c.d));
        EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
    }
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
}

TEST_F(DateTimeTest, RangeErrorsAtTheEdges) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    // A millisecond has 10,000 ticks, so adding 9999 to .999 reaches the last tick before the year
    // 10000.
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999) + TimeSpan(9999));
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 13, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), ArgumentOutOfRangeError);
    // The smallest span is -2^63 ticks, so subtracting it means adding 2^63, which a signed 64-bit
    // count cannot hold. It has to surface as a range error instead of wrapping around.
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddMonths(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeError);
    // So large a double fits no integer, and converting it would be undefined behaviour in C++;
    // the range has to be checked before the conversion to ticks.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), ArgumentOutOfRangeError);
}

TEST_F(DateTimeTest, AddMonthsClipsTheDayAndKeepsTimeAndKind) {
    const DateTime jan31(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    // The day is clipped to the length of the target month: 31 becomes 29 in leap February 2024,
    // 30 in November 2023 and 28 in February 2025. The 13-month step also shows that clipping
    // happens once, at the end, and not in each month passed.
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2026, 1, 1).AddHours(1.5), DateTime(2026, 1, 1, 1, 30, 0));
    EXPECT_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1), TimeSpan::FromDays(1));
}

TEST_F(DateTimeTest, EqualityIgnoresKind) {
    // Both hold 5 ticks. Swapping one kind for another is therefore invisible to EXPECT_EQ on
    // dates.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(5, DateTimeKind::Utc), DateTime(6));
}

TEST_F(DateTimeTest, LocalConversionsUseTheProcessClockZone) {
    const DateTime utc(2026, 3, 1, 22, 30, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 22:30 UTC plus two hours crosses midnight, so the day changes along with the hour.
    EXPECT_EQ(local, DateTime(2026, 3, 2, 0, 30, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified reads as UTC for ToLocalTime and as local for ToUniversalTime.
    EXPECT_EQ(DateTime(2026, 3, 1).ToLocalTime(), DateTime(2026, 3, 1, 2, 0, 0));
    // Midnight read as local time at +02:00 is 22:00 UTC on the day before, which is February 28
    // because 2026 is not a leap year.
    EXPECT_EQ(DateTime(2026, 3, 1).ToUniversalTime(), DateTime(2026, 2, 28, 22, 0, 0));
    // Conversions clamp instead of failing at the edges.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    // Two hours before the first tick cannot be represented, so the result stays at the minimum.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(clock->Now(), DateTime(2026, 3, 1, 2, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 1));
}

TEST_F(DateTimeTest, UnixTimeRoundsTowardNegativeInfinity) {
    EXPECT_EQ(DateTime::UnixEpoch().ToUnixTimeSeconds(), 0);
    // One tick before the epoch is a tiny negative fraction of a second. Plain integer division
    // would cut it to 0; rounding down gives -1, and the same holds for milliseconds.
    EXPECT_EQ((DateTime::UnixEpoch() - TimeSpan(1)).ToUnixTimeSeconds(), -1);
    EXPECT_EQ((DateTime::UnixEpoch() - TimeSpan(1)).ToUnixTimeMilliseconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'772'360'430), DateTime(2026, 3, 1, 10, 20, 30));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'772'360'430'123).Millisecond(), 123);
    // 12:20:30 at +02:00 is 10:20:30 UTC, hence the same count as the UTC value above; a local
    // date is converted before counting.
    EXPECT_EQ(DateTime(2026, 3, 1, 12, 20, 30, DateTimeKind::Local).ToUnixTimeSeconds(), 1'772'360'430);
    // This count is exactly midnight on January 1 of year 1, so one second less must fail. The
    // upper limit tested below is the first second of the year 10000.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue());
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62'135'596'801), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), ArgumentOutOfRangeError);
}

TEST_F(DateTimeTest, RoundTripTextKeepsTicksAndKind) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // 1,234,567 ticks are .1234567 seconds, filling all seven fraction digits.
    const DateTime base = DateTime(2026, 3, 1, 10, 20, 30) + TimeSpan(1'234'567);
    // The end of the text carries the kind: "Z" for UTC, an offset for local, nothing for
    // unspecified. That is how parsing can restore it.
    for (const Case& c : {Case{DateTime::SpecifyKind(base, DateTimeKind::Utc), "2026-03-01T10:20:30.1234567Z"},
                          Case{DateTime::SpecifyKind(base, DateTimeKind::Local), "2026-03-01T10:20:30.1234567+02:00"},
                          Case{base, "2026-03-01T10:20:30.1234567"},
                          Case{DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc), "0001-01-01T00:00:00.0000000Z"},
                          Case{DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"}}) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        const DateTime back = DateTime::ParseRoundTrip(c.text);
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
}

TEST_F(DateTimeTest, AnOffsetInTheTextIsConvertedToLocal) {
    // The offset in the text only fixes the instant. The result is expressed in the clock's zone,
    // so -05:00 itself is not kept.
    const DateTime value = DateTime::ParseRoundTrip("2026-03-01T10:00:00.0000000-05:00");
    EXPECT_EQ(value.Kind(), DateTimeKind::Local);
    EXPECT_EQ(value, DateTime(2026, 3, 1, 17, 0, 0)); // 15:00Z seen from +02:00
}

TEST_F(DateTimeTest, IsoTextTrimsTheFractionAndTheLooseParserAcceptsCommonForms) {
    EXPECT_EQ(DateTime(2026, 3, 1, 10, 20, 30, DateTimeKind::Utc).ToIsoString(), "2026-03-01T10:20:30Z");
    // 1,200,000 ticks are .12 seconds; the trailing zeros are left out, and a zero fraction
    // disappears along with its point.
    EXPECT_EQ((DateTime(2026, 3, 1, 10, 20, 30) + TimeSpan(1'200'000)).ToIsoString(), "2026-03-01T10:20:30.12");
    EXPECT_EQ(DateTime::Parse("2026-03-01"), DateTime(2026, 3, 1));
    EXPECT_EQ(DateTime::Parse("2026-03-01 10:20"), DateTime(2026, 3, 1, 10, 20, 0));
    EXPECT_EQ(DateTime::Parse("2026-03-01T10:20:30.5Z"), DateTime(2026, 3, 1, 10, 20, 30, 500));
    // The offset may lack its colon. 10:20:30 at +01:00 is 09:20:30 UTC, which is 11:20:30 in the
    // test zone.
    EXPECT_EQ(DateTime::Parse("2026-03-01T10:20:30+0100"), DateTime(2026, 3, 1, 11, 20, 30));
}

TEST_F(DateTimeTest, BadTextIsAFormatErrorNeverACrash) {
    // The strict parser wants all seven fraction digits, so even texts that Parse accepts, such as
    // a bare date, fail here. Others have the right shape but an impossible day, hour or offset,
    // or extra characters at the end. The text for year 1 at +01:00 is well formed, yet its
    // instant lies an hour before the first supported tick.
    for (const char* bad : {"", "05/03/2024", "2026-03-01", "2026-03-01T10:20:30Z", "2026-03-01T10:20:30.123Z",
                            "2026-02-30T00:00:00.0000000Z", "2026-03-01T24:00:00.0000000Z",
                            "2026-03-01T10:20:30.1234567+15:00", "2026-03-01T10:20:30.1234567Zjunk",
                            "0001-01-01T00:00:00.0000000+01:00", "\xff\xfe"}) {
        EXPECT_THROW(DateTime::ParseRoundTrip(bad), FormatError) << bad;
        // The same input must yield an empty optional here instead of an exception.
        EXPECT_FALSE(DateTime::TryParseRoundTrip(bad).has_value()) << bad;
    }
    // The loose parser still needs two-digit months and days, minutes after an hour, and at least
    // one digit after the point.
    for (const char* bad : {"2026-3-1", "2026-03-01T", "2026-03-01T10", "2026-03-01T10:20:30.", "x"})
        EXPECT_THROW(DateTime::Parse(bad), FormatError) << bad;
}

TEST_F(DateTimeTest, DateTimeOffsetKeepsTheInstantAndItsOffset) {
    const DateTimeOffset value(DateTime(2026, 3, 1, 10, 0, 0), TimeSpan::FromHours(-5));
    // The date passed in is the reading at the offset, so UTC is 10:00 plus five hours.
    EXPECT_EQ(value.UtcDateTime(), DateTime(2026, 3, 1, 15, 0, 0));
    EXPECT_EQ(value.UtcDateTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.ToRoundTripString(), "2026-03-01T10:00:00.0000000-05:00");
    EXPECT_EQ(DateTimeOffset::Parse(value.ToRoundTripString()).ExactlyEquals(value), true);
    // Equal although the offsets are -05:00 and zero: this comparison looks at the instant. The
    // parse check above uses ExactlyEquals for that reason, since == would not notice a changed
    // offset.
    EXPECT_EQ(value, value.ToUniversalTime());
    EXPECT_EQ(value.ToLocalTime().Offset(), TimeSpan::FromHours(2));
    EXPECT_EQ(value.ToUnixTimeSeconds(), 1'772'377'200);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(-1).ToUnixTimeMilliseconds(), -1);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(0).ToRoundTripString(), "1970-01-01T00:00:00.0000000+00:00");
    // With no offset given, a local date takes the clock's: 02:00 at +02:00 is midnight UTC.
    EXPECT_EQ(DateTimeOffset(DateTime(2026, 3, 1, 2, 0, 0, DateTimeKind::Local)).UtcDateTime(), DateTime(2026, 3, 1));

    // A UTC date contradicts an offset of one hour, and an offset with 30 seconds is not a whole
    // number of minutes; both are argument errors. Fifteen hours is out of range, and so is the
    // first tick at +01:00, because its UTC instant would be negative.
    EXPECT_THROW(DateTimeOffset(DateTime(2026, 3, 1, DateTimeKind::Utc), TimeSpan::FromHours(1)), ArgumentError);
    EXPECT_THROW(DateTimeOffset(DateTime(2026, 3, 1), TimeSpan::FromSeconds(30)), ArgumentError);
    EXPECT_THROW(DateTimeOffset(DateTime(2026, 3, 1), TimeSpan::FromHours(15)), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTimeOffset(DateTime::MinValue(), TimeSpan::FromHours(1)), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTimeOffset::Parse("nope"), FormatError);
}

} // namespace
