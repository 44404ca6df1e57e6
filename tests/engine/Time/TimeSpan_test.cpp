/*
 * Pins down a time span counted in 64-bit ticks of 100 ns: how it splits into signed parts, rounds
 * from fractional units, throws on overflow, and turns into text and back. One table of texts is
 * checked in both directions, while looser input is only parsed.
 */
#include "engine/Time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Core/Errors.h"

using namespace Engine;

TEST(TimeSpan, ComponentsAndTotalsCarryTheSign) {
    const TimeSpan span(1, 2, 3, 4, 567); // 1.02:03:04.567
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -567);

    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    // -36 hours is -1.5 days, and the day part drops the fraction toward zero, so it is -1 and not
    // -2.
    EXPECT_EQ(TimeSpan::FromHours(-36).Days(), -1);
    // Saturates at the whole milliseconds a tick count can hold, not ticks / 10^4.
    EXPECT_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
    EXPECT_EQ(TimeSpan::MinValue().TotalMilliseconds(), -922337203685477.0);
}

TEST(TimeSpan, FromUnitsRoundsToTheNearestTickAndRejectsNanAndOverflow) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.00005).Ticks(), 10'001); // 10000.5 ticks rounds away from zero
    EXPECT_EQ(TimeSpan::FromDays(-1.5).Ticks(), -1'296'000'000'000);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowError);
    // 24 million days is past the limit of 10675199. The constructor reports that as a bad
    // argument, where FromDays() above reports an overflow.
    EXPECT_THROW(TimeSpan(24'000'000, 0, 0, 0), ArgumentOutOfRangeError);
}

TEST(TimeSpan, ArithmeticOverflowThrows) {
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowError);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverflowError);
    // The smallest tick count lies one further from zero than the largest, so neither negation nor
    // Duration() has a result to return.
    EXPECT_THROW(-TimeSpan::MinValue(), OverflowError);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), OverflowError);
    EXPECT_EQ((TimeSpan(-5) + TimeSpan(3)).Duration(), TimeSpan(2));
}

// The text must be exactly what ToString() writes, since each row is checked both ways.
struct SpanText {
    std::int64_t ticks;
    const char* text;
};

class TimeSpanText : public testing::TestWithParam<SpanText> {};

TEST_P(TimeSpanText, FormatsAndParsesBack) {
    const auto& c = GetParam();
    EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text);
    EXPECT_EQ(TimeSpan::Parse(c.text).Ticks(), c.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeSpanText,
    testing::Values(SpanText{0, "00:00:00"}, SpanText{TimeSpan::TicksPerSecond * 5, "00:00:05"},
                    SpanText{TimeSpan(1, 2, 3, 4).Ticks() + 5, "1.02:03:04.0000005"},
                    SpanText{-TimeSpan(0, 1, 30, 0).Ticks(), "-01:30:00"},
                    SpanText{TimeSpan::MaxValue().Ticks(), "10675199.02:48:05.4775807"},
                    SpanText{TimeSpan::MinValue().Ticks(), "-10675199.02:48:05.4775808"}));

TEST(TimeSpan, ParsesLooserFormsAndReportsBadText) {
    EXPECT_EQ(TimeSpan::Parse(" 3 ").Ticks(), 3 * TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::Parse("1:05").Ticks(), TimeSpan(1, 5, 0).Ticks());
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5").Ticks(), 15'000'000);

    // A fraction of a second holds at most seven digits, the last one being a single tick, so
    // eight are refused. "1.2" fails because a day count before a dot needs a time after it.
    for (const char* bad : {"", "-", "abc", "1:", "1:2:", "01:02:03.", "1.2", "01:02:03x", "01:02:03.12345678"})
        EXPECT_THROW(TimeSpan::Parse(bad), Error) << bad;
    for (const char* bad : {"", "1:2:", "x"}) EXPECT_FALSE(TimeSpan::TryParse(bad).has_value()) << bad;
    EXPECT_THROW(TimeSpan::Parse("abc"), FormatError);
    // Well-formed text with a part out of range is an overflow and not a format error: hours stop
    // at 23, minutes at 59 and days at 10675199.
    EXPECT_THROW(TimeSpan::Parse("24:00"), OverflowError);
    EXPECT_THROW(TimeSpan::Parse("00:60:00"), OverflowError);
    EXPECT_THROW(TimeSpan::Parse("99999999"), OverflowError);
}
