/*
 * Pins down the timing rules of the wait nodes on a fake clock that moves only when a test
 * advances it. OnStart turns a length into a deadline and Execute compares the clock with it,
 * answering Running until the clock is strictly past. Many advances therefore carry an extra
 * nanosecond or millisecond. The tests also cover rounding, calendar changes, lengths read from a
 * property, and lengths too large for the clock's range.
 */
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/WaitState.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

using namespace BehaviorTree;
using namespace std::chrono_literals;

namespace {

// Members are initialised in declaration order, and scope takes clock as its argument, so clock
// must stay first.
struct WaitTest : ::testing::Test {
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scope{clock};
};

TEST_F(WaitTest, RunsUntilTheClockIsStrictlyPastTheDeadline) {
    Wait wait(1000);
    wait.OnStart();
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
    clock->Advance(999ms);
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
    clock->Advance(1ms);
    EXPECT_EQ(wait.Execute(), NodeStatus::Running); // exactly at the deadline
    clock->Advance(1ns);
    EXPECT_EQ(wait.Execute(), NodeStatus::Success);
    EXPECT_EQ(wait.Execute(), NodeStatus::Success);

    wait.OnEnd();
    wait.OnStart(); // a new activation takes a new deadline
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
}

// 2.5 becomes 3 ms and 2.4 becomes 2 ms. At 2 ms plus 1 ns only the shorter wait is past its
// deadline; one more millisecond takes the clock to 3 ms plus 1 ns, past the other.
TEST_F(WaitTest, RoundsToWholeMillisecondsHalvesAwayFromZero) {
    Wait up(2.5);
    Wait down(2.4);
    up.OnStart();
    down.OnStart();
    clock->Advance(2ms + 1ns);
    EXPECT_EQ(down.Execute(), NodeStatus::Success);
    EXPECT_EQ(up.Execute(), NodeStatus::Running);
    clock->Advance(1ms);
    EXPECT_EQ(up.Execute(), NodeStatus::Success);
}

// A zero length puts the deadline at the moment of the start, and the strict comparison keeps the
// node Running until the clock moves by at least a little.
TEST_F(WaitTest, ZeroOrNegativeSucceedsAtTheFirstTickAfterTheClockMoved) {
    Wait zero(0);
    Wait negative(-0.4); // rounds to zero
    zero.OnStart();
    negative.OnStart();
    EXPECT_EQ(zero.Execute(), NodeStatus::Running);
    EXPECT_EQ(negative.Execute(), NodeStatus::Running);
    clock->Advance(1ns);
    EXPECT_EQ(zero.Execute(), NodeStatus::Success);
    EXPECT_EQ(negative.Execute(), NodeStatus::Success);
}

TEST_F(WaitTest, ChangingTheCalendarClockNeitherShortensNorStallsAWait) {
    Wait wait(1000);
    wait.OnStart();
    // The calendar jumps a day ahead and then 30 days back, while only Advance counts towards the
    // 1000 ms.
    clock->SetUtcNow(clock->UtcNow().AddDays(1));
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
    clock->SetUtcNow(clock->UtcNow().AddDays(-30));
    clock->Advance(1001ms);
    EXPECT_EQ(wait.Execute(), NodeStatus::Success);
}

TEST_F(WaitTest, WaitStateReadsItsLengthOnlyAtStart) {
    auto length = std::make_shared<StateProperty<double>>(100.0);
    WaitState wait(length);
    wait.OnStart();
    // The running activation keeps its 100 ms, so 101 ms finish it. The next OnStart picks up
    // 10,000 ms: still Running after 9,000, done after 10,001.
    length->SetValue(10'000.0);
    clock->Advance(101ms);
    EXPECT_EQ(wait.Execute(), NodeStatus::Success);

    wait.OnEnd();
    wait.OnStart();
    clock->Advance(9'000ms);
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
    clock->Advance(1'001ms);
    EXPECT_EQ(wait.Execute(), NodeStatus::Success);
}

// Each statement covers construction and OnStart together, so it does not tell which of the two
// raises. NaN is rejected, while infinities are accepted and saturate.
TEST_F(WaitTest, RejectsNaNAndAMissingProperty) {
    EXPECT_THROW(Wait(std::numeric_limits<double>::quiet_NaN()).OnStart(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(WaitState(nullptr).OnStart(), Engine::NullReferenceError);
}

// Lengths at and past the ends of the clock's range: a negative one ends at the first
// tick, a huge one never ends; none wraps around and none raises.
TEST_F(WaitTest, LengthsAtTheEndsOfTheRangeSaturate) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kMaxDouble = std::numeric_limits<double>::max();
    constexpr auto kInt64Min = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // The largest int64 has no exact double; the conversion rounds up to 2^63, one past the range,
    // so converting it back unchecked would overflow. The minimum, -2^63, is exact.
    constexpr auto kInt64Max = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    const struct {
        const char* name;
        NodePtr wait;
        bool endsAtOnce;
    } cases[] = {
        {"-0.5 ms rounds to -1", std::make_shared<Wait>(-0.5), true},
        {"-1 ms", std::make_shared<Wait>(-1), true},
        {"a deadline 30 s ago", BT::Wait(Engine::TimeSpan::FromSeconds(-30)), true},
        {"int64 min ms", std::make_shared<Wait>(kInt64Min), true},
        {"-1e300 ms", std::make_shared<Wait>(-1e300), true},
        {"lowest double", std::make_shared<Wait>(-kMaxDouble), true},
        {"-infinity", std::make_shared<Wait>(-kInf), true},
        {"TimeSpan min", BT::Wait(Engine::TimeSpan::MinValue()), true},
        {"int64 max ms", std::make_shared<Wait>(kInt64Max), false},
        {"1e300 ms", std::make_shared<Wait>(1e300), false},
        {"largest double", std::make_shared<Wait>(kMaxDouble), false},
        {"+infinity", std::make_shared<Wait>(kInf), false},
        {"TimeSpan max", BT::Wait(Engine::TimeSpan::MaxValue()), false},
    };
    // 36525 days is a hundred years of 365.25 days. In signed 64-bit nanoseconds that is about
    // 3.16e18, so the two advances below reach about 6.31e18, under the limit of about 9.22e18.
    constexpr auto kCentury = std::chrono::hours(24 * 36525);
    clock->Advance(1h); // a clock that has run for a while
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_THROW(c.wait->OnStart());
        // No time passes between start and tick, so a negative length succeeds only because its
        // deadline already lies behind the clock: -1 ms gives one hour minus 1 ms.
        EXPECT_EQ(c.wait->Execute(), c.endsAtOnce ? NodeStatus::Success : NodeStatus::Running);
    }
    clock->Advance(kCentury);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wait->Execute(), c.endsAtOnce ? NodeStatus::Success : NodeStatus::Running);
        // Started again a century in, the deadline is held at the top of the range.
        c.wait->OnEnd();
        ASSERT_NO_THROW(c.wait->OnStart());
    }
    // This second century tests the deadlines taken after the first one, where adding a huge
    // length to an already large clock reading must not wrap into the past.
    clock->Advance(kCentury);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wait->Execute(), c.endsAtOnce ? NodeStatus::Success : NodeStatus::Running);
    }

    // 365.0 makes the whole product a double; 31,536,000,000 would not fit in a 32-bit int. The
    // wait shows that a long but representable length still ends to the nanosecond, even with the
    // clock two centuries in.
    Wait year(365.0 * 24 * 3600 * 1000);
    year.OnStart();
    clock->Advance(std::chrono::hours(365 * 24));
    EXPECT_EQ(year.Execute(), NodeStatus::Running);
    clock->Advance(1ns);
    EXPECT_EQ(year.Execute(), NodeStatus::Success);
}

} // namespace
