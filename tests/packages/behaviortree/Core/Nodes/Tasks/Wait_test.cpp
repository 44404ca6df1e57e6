#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/WaitState.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>

using namespace BehaviorTree;
using namespace std::chrono_literals;

namespace {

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

TEST_F(WaitTest, RejectsADeadlineTheClockCannotHoldAndAMissingProperty) {
    EXPECT_THROW(Wait(std::numeric_limits<double>::quiet_NaN()).OnStart(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(Wait(std::numeric_limits<double>::infinity()).OnStart(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(Wait(1e300).OnStart(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(Wait(-1e300).OnStart(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(WaitState(nullptr).OnStart(), Engine::NullReferenceError);
    Wait year(365.0 * 24 * 3600 * 1000);
    EXPECT_NO_THROW(year.OnStart());
}

} // namespace
