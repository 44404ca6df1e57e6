/*
 * Pins the arithmetic, boolean, date and dictionary helpers that build behavior tree state out of
 * other state. A test makes a source property, derives a value or node from it, and in several
 * cases changes the source and reads the same derived object again. Those second reads show that
 * the result is computed at the read and not stored when the helper is called. The remaining
 * checks cover edge values such as integer limits, zero divisors, null conditions and absent keys.
 */
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/DateTimeExtension.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/DictionaryExtensions.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/MathStateExtensions.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/StatePropertyOperators.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

using namespace BehaviorTree;
using namespace Client::Runtime;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(ClientStatePropertyOperators, SumsWrapAndDivisionHandlesZeroAndMinByMinusOne) {
    auto left = std::make_shared<StateProperty<int>>(kMax);
    auto right = std::make_shared<StateProperty<int>>(1);
    EXPECT_EQ(StatePropertyOperators::Plus(left, right)->Value(), kMin);
    EXPECT_EQ(StatePropertyOperators::Plus(left, 1)->Value(), kMin);
    // Below, kMin - 1 wraps to kMax. The true quotient of kMin / -1 is one above kMax, so the
    // helper must yield kMin where plain int division would be undefined.
    left->SetValue(kMin);
    EXPECT_EQ(StatePropertyOperators::Minus(left, 1)->Value(), kMax);
    EXPECT_EQ(StatePropertyOperators::Minus(left, right)->Value(), kMax);
    EXPECT_EQ(StatePropertyOperators::Divide(left, -1)->Value(), kMin);
    EXPECT_EQ(StatePropertyOperators::Divide(left, 0)->Value(), 0);
    left->SetValue(-7);
    auto half = StatePropertyOperators::Divide(left, 2);
    // Integer division truncates toward zero: -7 / 2 gives -3, not -4.
    EXPECT_EQ(half->Value(), -3);
    left->SetValue(9);
    EXPECT_EQ(half->Value(), 4) << "a new result at the next read";
}

TEST(ClientStatePropertyOperators, AsBooleanChecksWithoutTicking) {
    bool flag = true;
    auto condition = std::make_shared<ConditionNode>([&] { return flag; });
    auto value = StatePropertyOperators::AsBoolean(condition);
    EXPECT_TRUE(value->Value());
    // The property calls the condition's lambda again at each read, so the changed flag shows at
    // once.
    flag = false;
    EXPECT_FALSE(value->Value());
    EXPECT_THROW(StatePropertyOperators::AsBoolean(nullptr)->Value(), Engine::NullReferenceError);
}

TEST(MathStateExtensions, FloatDivisionFollowsIeee) {
    auto target = std::make_shared<StateProperty<float>>(-3.0f);
    EXPECT_EQ(MathStateExtensions::DivisionResult(target, 0)->Value(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(MathStateExtensions::DivisionResult(target, 2)->Value(), -1.5f);
    EXPECT_EQ(MathStateExtensions::MultiplicationResult(target, 3)->Value(), -9.0f);
    target->SetValue(0.0f);
    auto byProperty = MathStateExtensions::DivisionResult(target, std::make_shared<StateProperty<int>>(0));
    // 0.0f / 0 is NaN, which compares unequal even to itself, hence isnan and not EXPECT_EQ.
    EXPECT_TRUE(std::isnan(byProperty->Value()));
}

TEST(DateTimeExtension, MinuteDateAndDaysInMonth) {
    auto dt = std::make_shared<StateProperty<DateTime>>(DateTime(2024, 2, 10, 13, 45, 30, DateTimeKind::Utc));
    EXPECT_EQ(DateTimeExtension::Minute(dt)->Value(), 45);
    const DateTime date = DateTimeExtension::Date(dt)->Value();
    EXPECT_EQ(date, DateTime(2024, 2, 10));
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    auto days = DateTimeExtension::DaysInMoth(dt);
    // 2024 is a leap year, so February has 29 days; the same property gives 28 once the source
    // moves to 2023.
    EXPECT_EQ(days->Value(), 29);
    dt->SetValue(DateTime(2023, 2, 1));
    EXPECT_EQ(days->Value(), 28);
}

TEST(ClientDictionaryExtensions, RemoveReadsTheKeyAtEveryRun) {
    auto dictionary = std::make_shared<std::map<int, std::string>>(std::map<int, std::string>{{1, "a"}, {2, "b"}});
    auto key = std::make_shared<StateProperty<int>>(5);
    auto remove = DictionaryExtensions::RemoveAsNode(dictionary, key);
    // Key 5 is absent: the node still succeeds and both entries stay.
    EXPECT_EQ(remove->Execute(), NodeStatus::Success);
    EXPECT_EQ(dictionary->size(), 2u);
    key->SetValue(2);
    remove->Execute();
    EXPECT_EQ(dictionary->count(2), 0u);
    EXPECT_EQ(dictionary->size(), 1u);
}

} // namespace
