/*
 * Tests the date properties against a fake clock and the subtraction of two dates. The scope makes
 * the fake clock the one that the properties read, so the test decides what time it is. Both tests
 * build a property first, change the clock or an operand afterwards and read the property again,
 * so a value kept from build time would fail.
 */
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Date/DateTimeBT.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace BehaviorTree;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

TEST(DateTimeBT, ClockPropertiesReadTheClockAtEveryRead) {
    auto clock = std::make_shared<Engine::FakeClock>(DateTime(2026, 3, 1, 22, 30, 0, DateTimeKind::Utc), TimeSpan::FromHours(2));
    Engine::ScopedClock scope{clock};
    auto utc = BT::DateTimeBT::UtcNow();
    const DateTime before = utc->Value();
    clock->Advance(std::chrono::seconds(1));
    EXPECT_EQ((utc->Value() - before), TimeSpan::FromSeconds(1));
    EXPECT_NE(BT::DateTimeBT::UtcNow(), BT::DateTimeBT::UtcNow()) << "a new property at every access";
    // Local time is UTC plus two hours: 22:30:01 on 1 March becomes 00:30:01 on 2 March, so Now
    // and Today lie a day ahead of UtcNow.
    EXPECT_EQ(BT::DateTimeBT::Now()->Value(), DateTime(2026, 3, 2, 0, 30, 1));
    EXPECT_EQ(BT::DateTimeBT::Today()->Value(), DateTime(2026, 3, 2));
    EXPECT_EQ(BT::DateTimeBT::MinValue()->Value().Ticks(), 0);
    EXPECT_EQ(BT::DateTimeBT::MaxValue()->Value().Ticks(), DateTime::MaxTicks);
}

TEST(DateTimeBT, SubtractFollowsItsProperties) {
    auto left = std::make_shared<StateProperty<DateTime>>(DateTime(2026, 1, 2));
    auto right = std::make_shared<StateProperty<DateTime>>(DateTime(2026, 1, 1));
    auto both = BT::DateTimeBT::Subtract(left, right);
    auto fixedRight = BT::DateTimeBT::Subtract(left, DateTime(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(both->Value(), TimeSpan::FromDays(1));
    left->SetValue(DateTime(2026, 1, 3));
    right->SetValue(DateTime(2026, 1, 4));
    // 3 January minus 4 January gives a negative span, not an absolute distance.
    EXPECT_EQ(both->Value(), TimeSpan::FromDays(-1));
    // The right side stays at noon on 1 January while the left has moved to 3 January, hence 36
    // hours.
    EXPECT_EQ(fixedRight->Value(), TimeSpan::FromHours(36));
    EXPECT_EQ(BT::DateTimeBT::Subtract(DateTime(2026, 1, 1), DateTime(2026, 1, 1))->Value(), TimeSpan::Zero());
}

} // namespace
