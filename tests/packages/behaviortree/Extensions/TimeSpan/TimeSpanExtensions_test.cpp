/*
 * Checks the properties that turn a TimeSpan, given directly or held in a property, into a double.
 * The totals keep fractions while DaysAsProperty drops them, and a property source is converted
 * anew on each read.
 */
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/TimeSpan/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using namespace BehaviorTree;
using Engine::TimeSpan;

namespace {

TEST(TimeSpanExtensions, TotalsOfFixedAndPropertySpans) {
    EXPECT_EQ(TimeSpanExtensions::TotalHoursAsProperty(TimeSpan::FromMinutes(90))->Value(), 1.5);
    EXPECT_EQ(TimeSpanExtensions::TotalDaysAsProperty(TimeSpan::FromHours(36))->Value(), 1.5);
    // A tick is 100 nanoseconds, so 15,000,000 of them make 1.5 seconds.
    EXPECT_EQ(TimeSpanExtensions::TotalSecondsAsProperty(TimeSpan::FromTicks(15'000'000))->Value(), 1.5);
    auto span = std::make_shared<StateProperty<TimeSpan>>(TimeSpan::FromMinutes(3));
    auto minutes = TimeSpanExtensions::TotalMinutesAsProperty(span);
    EXPECT_EQ(minutes->Value(), 3.0);
    span->SetValue(TimeSpan::FromSeconds(30));
    EXPECT_EQ(minutes->Value(), 0.5);
}

TEST(TimeSpanExtensions, MillisecondsSaturateAtWholeMilliseconds) {
    // The largest 64-bit tick count comes to 922337203685477.5807 ms and is clamped to the whole
    // number. Ordinary spans keep their fraction, as the 15 ticks below do with 0.0015.
    EXPECT_EQ(TimeSpanExtensions::TotalMillisecondsAsProperty(TimeSpan::MaxValue())->Value(), 922337203685477.0);
    EXPECT_EQ(TimeSpanExtensions::TotalMillisecondsAsProperty(TimeSpan::MinValue())->Value(), -922337203685477.0);
    EXPECT_EQ(TimeSpanExtensions::TotalMillisecondsAsProperty(TimeSpan::FromTicks(15))->Value(), 0.0015);
}

TEST(TimeSpanExtensions, DaysAreWholeAndTruncatedTowardZero) {
    auto span = std::make_shared<StateProperty<TimeSpan>>(TimeSpan::FromHours(-36));
    auto days = TimeSpanExtensions::DaysAsProperty(span);
    // Minus 36 hours is -1.5 days, which truncates to -1 where rounding down would give -2. The 71
    // hours below are about 2.96 days and give 2.
    EXPECT_EQ(days->Value(), -1.0);
    span->SetValue(TimeSpan::FromHours(71));
    EXPECT_EQ(days->Value(), 2.0);
    // With a null property the expression throws instead of counting as zero days.
    EXPECT_THROW(TimeSpanExtensions::DaysAsProperty(nullptr)->Value(), Engine::NullReferenceError);
}

} // namespace
