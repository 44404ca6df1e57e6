/*
 * Tests the conditions that compare properties with values or with other properties: equality,
 * order, default and null checks. A table of named cases covers the comparison rules, and one
 * parameterized test runs through it. The separate tests after it cover timing: when operands are
 * read, that a condition follows a changing property, and that a null property raises at the check
 * and not while building. Conditions are run through Check for a bool or through Execute for a
 * node status.
 */
#include "packages/behaviortree/Extensions/Compare/CompareOperators.h"
#include "packages/behaviortree/Extensions/Equals/EqualityOperators.h"
#include "packages/behaviortree/Extensions/Nullable/NullOperators.h"

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "engine/Time/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

using namespace BehaviorTree;
using namespace BehaviorTree::StatePropertyOperators;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

// Wraps a value in a settable property whose type is deduced from the argument. Text must
// therefore be passed as std::string, since a bare literal would give a property of const char*.
template <typename T>
std::shared_ptr<StateProperty<T>> P(T value) {
    return std::make_shared<StateProperty<T>>(std::move(value));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The defaulted equality would call two records with a NaN field different, because NaN == NaN is
// false for double. The NaN case below expects them to be equal, so a comparison that merely used
// this operator would fail it.
struct Record {
    int a = 0;
    double b = 0.0;
    bool operator==(const Record&) const = default;
    // The tuple holds references to the members, so it must not outlive the record.
    auto Fields() const { return std::tie(a, b); }
};

enum class Mode { None, Journey, Daily };

// Two separate objects with the same content: comparing addresses tells them apart, comparing the
// numbers would not.
const auto kObject = std::make_shared<int>(1);
const auto kTwin = std::make_shared<int>(1);

// One row of the table. The comparison is wrapped in a function, so it is built and run inside the
// test body and not while the table is being initialized.
struct Case {
    const char* name;
    std::function<bool()> check;
    bool expected;
};

// The rules differ from the built-in operators in several places. NaN equals NaN and sorts below
// every other number: -infinity > NaN is true here, while the plain operator gives false. This
// also holds inside optionals, pairs, tuples and records. 0.0 and -0.0 are equal, so neither is
// greater and -0.0 counts as a default. Dates compare by ticks and ignore their kind, pointers
// compare by identity, and an empty optional differs from one holding 0. New rows need a unique
// name, as it becomes part of the test name.
const Case kCases[] = {
    // Equality.
    {"IntsEqual", [] { return EqualsTo(P(3), 3)->Check(); }, true},
    {"IntsDiffer", [] { return EqualsTo(P(3), 4)->Check(); }, false},
    {"ZeroEqualsMinusZero", [] { return EqualsTo(P(0.0), -0.0)->Check(); }, true},
    {"FloatZeroEqualsMinusZero", [] { return EqualsTo(P(0.0f), -0.0f)->Check(); }, true},
    {"NaNEqualsNaN", [] { return EqualsTo(P(kNaN), kNaN)->Check(); }, true},
    {"FloatNaNEqualsNaN", [] { return EqualsTo(P(kNaNf), P(kNaNf))->Check(); }, true},
    {"NaNDiffersFromANumber", [] { return EqualsTo(P(kNaN), 1.0)->Check(); }, false},
    {"NotEqualsToOfTwoNaNs", [] { return NotEqualsTo(P(kNaN), P(kNaN))->Check(); }, false},
    {"EnumsEqual", [] { return EqualsTo(P(Mode::Daily), Mode::Daily)->Check(); }, true},
    {"TextExactlyEqual", [] { return EqualsTo(P(std::string("Lobby")), "Lobby")->Check(); }, true},
    {"TextCaseMatters", [] { return EqualsTo(P(std::string("lobby")), "Lobby")->Check(); }, false},
    {"TextTrailingSpaceMatters", [] { return EqualsTo(P(std::string("Lobby ")), "Lobby")->Check(); }, false},
    {"EmptyOptionalsEqual", [] { return EqualsTo(P(std::optional<int>()), std::nullopt)->Check(); }, true},
    {"EmptyOptionalDiffersFromZero", [] { return EqualsTo(P(std::optional<int>()), 0)->Check(); }, false},
    {"OptionalsHoldingEqualValues", [] { return EqualsTo(P(std::optional<int>(5)), 5)->Check(); }, true},
    {"OptionalNaNsEqual", [] { return EqualsTo(P(std::optional<double>(kNaN)), kNaN)->Check(); }, true},
    {"AbsentTextsEqual", [] { return EqualsTo(P(std::optional<std::string>()), std::nullopt)->Check(); }, true},
    {"RecordsWithEqualFields", [] { return EqualsTo(P(Record{1, 2.0}), Record{1, 2.0})->Check(); }, true},
    {"RecordsWithADifferentField", [] { return EqualsTo(P(Record{1, 2.0}), Record{1, 3.0})->Check(); }, false},
    {"RecordsWithNaNFieldsEqual", [] { return EqualsTo(P(Record{1, kNaN}), Record{1, kNaN})->Check(); }, true},
    {"PairsWithNaNEqual", [] { return EqualsTo(P(std::make_pair(kNaN, 1)), std::make_pair(kNaN, 1))->Check(); }, true},
    {"PairsWithMinusZeroEqual", [] { return EqualsTo(P(std::make_pair(0.0f, 1)), std::make_pair(-0.0f, 1))->Check(); }, true},
    {"PairsDifferInTheSecond", [] { return EqualsTo(P(std::make_pair(kNaN, 1)), std::make_pair(kNaN, 2))->Check(); }, false},
    {"TuplesWithNaNEqual",
     [] { return EqualsTo(P(std::make_tuple(std::string("a"), kNaNf)), std::make_tuple(std::string("a"), kNaNf))->Check(); }, true},
    {"OptionalPairsWithNaNEqual",
     [] { return EqualsTo(P(std::optional(std::make_pair(1, kNaN))), std::optional(std::make_pair(1, kNaN)))->Check(); }, true},
    {"SameObject", [] { return EqualsTo(P(kObject), kObject)->Check(); }, true},
    {"EqualContentIsADifferentObject", [] { return EqualsTo(P(kObject), kTwin)->Check(); }, false},
    {"NullEqualsNull", [] { return EqualsTo(P(std::shared_ptr<int>()), nullptr)->Check(); }, true},
    {"NullDiffersFromAnObject", [] { return NotEqualsTo(P(std::shared_ptr<int>()), kObject)->Check(); }, true},
    {"DateTimesCompareTicksNotKind",
     [] { return EqualsTo(P(DateTime(1000, DateTimeKind::Utc)), DateTime(1000, DateTimeKind::Local))->Check(); }, true},
    {"BothFixedEqual", [] { return EqualsTo(2, 2)->Check(); }, true},
    {"BothFixedNotEqual", [] { return NotEqualsTo(std::string("a"), std::string("a"))->Check(); }, false},
    // Order.
    {"GreaterZeroOfZero", [] { return Greater(P(0), 0)->Check(); }, false},
    {"GreaterZeroOfOne", [] { return Greater(P(1), 0)->Check(); }, true},
    {"GreaterZeroOfMinusOne", [] { return Greater(P(-1), 0)->Check(); }, false},
    {"UnsignedOrder", [] { return Less(P(1u), 4000000000u)->Check(); }, true},
    {"NaNIsLessThanANumber", [] { return Less(P(kNaN), 1.0)->Check(); }, true},
    {"ANumberIsGreaterThanNaN", [] { return Greater(P(1.0), kNaN)->Check(); }, true},
    {"MinusInfinityIsGreaterThanNaN", [] { return Greater(P(-kInf), kNaN)->Check(); }, true},
    {"NaNLessOrEqualNaN", [] { return LessOrEqual(P(kNaN), kNaN)->Check(); }, true},
    {"NaNGreaterOrEqualNaN", [] { return GreaterOrEqual(P(kNaNf), kNaNf)->Check(); }, true},
    {"NaNNotGreaterThanNaN", [] { return Greater(P(kNaN), kNaN)->Check(); }, false},
    {"ZeroNotGreaterThanMinusZero", [] { return Greater(P(0.0), -0.0)->Check(); }, false},
    {"ZeroGreaterOrEqualMinusZero", [] { return GreaterOrEqual(P(0.0), -0.0)->Check(); }, true},
    {"EqualDateTimesOfOtherKindsGreaterOrEqual",
     [] { return GreaterOrEqual(P(DateTime(5, DateTimeKind::Utc)), DateTime(5, DateTimeKind::Local))->Check(); }, true},
    {"EqualDateTimesOfOtherKindsLessOrEqual",
     [] { return LessOrEqual(P(DateTime(5, DateTimeKind::Local)), P(DateTime(5, DateTimeKind::Utc)))->Check(); }, true},
    {"LaterDateTimeIsGreater", [] { return Greater(P(DateTime(6)), DateTime(5))->Check(); }, true},
    {"FalseIsLessThanTrue", [] { return Less(P(false), true)->Check(); }, true},
    // Defaults and absence.
    {"DefaultRecord", [] { return IsDefault(P(Record{}))->Check(); }, true},
    {"RecordWithOneFieldSet", [] { return IsDefault(P(Record{0, 0.5}))->Check(); }, false},
    {"RecordWithMinusZeroIsDefault", [] { return IsDefault(P(Record{0, -0.0}))->Check(); }, true},
    {"MinusZeroIsDefault", [] { return IsDefault(P(-0.0))->Check(); }, true},
    {"NonZeroIsNotDefault", [] { return IsNotDefault(P(7))->Check(); }, true},
    {"EmptyOptionalIsNull", [] { return IsNull(P(std::optional<int>()))->Check(); }, true},
    {"HoldingOptionalHasValue", [] { return HasValue(P(std::optional<int>(0)))->Check(); }, true},
    {"HoldingOptionalIsNotNull", [] { return IsNull(P(std::optional<int>(0)))->Check(); }, false},
    {"NullReferenceIsNull", [] { return IsNull(P(std::shared_ptr<int>()))->Check(); }, true},
    {"ObjectIsNotNull", [] { return IsNotNull(P(kObject))->Check(); }, true},
};

// Adds no state of its own; it just gives the parameterized test access to its row.
class EqualityAndOrder : public testing::TestWithParam<Case> {};

TEST_P(EqualityAndOrder, Checks) {
    EXPECT_EQ(GetParam().check(), GetParam().expected);
}

// The generator names each instance after its row, for example IntsEqual, instead of a bare index.
// GoogleTest accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Default, EqualityAndOrder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Comparisons, ReadTheLeftOperandFirstAndAgainAtEveryCheck) {
    std::string reads;
    auto left = std::make_shared<FuncStateProperty<int>>([&] { reads += 'L'; return 1; });
    auto right = std::make_shared<FuncStateProperty<int>>([&] { reads += 'R'; return 1; });
    auto equal = NotEqualsTo(left, right);
    EXPECT_EQ(reads, "") << "nothing is read when built";
    // Both sides read 1, so the inequality does not hold and the node reports Failure.
    EXPECT_EQ(equal->Execute(), NodeStatus::Failure);
    auto greater = GreaterOrEqual(left, right);
    EXPECT_EQ(greater->Execute(), NodeStatus::Success);
    // Two checks, each reading left and then right exactly once. A swapped order or a repeated
    // read would change this string.
    EXPECT_EQ(reads, "LRLR");
}

TEST(Comparisons, AConditionFollowsItsPropertyWithoutRebuilding) {
    auto count = P(0);
    // The same node is executed before and after the change, so its status must come from a new
    // read: 0 > 0 fails, 2 > 0 succeeds.
    auto positive = Greater(count, 0);
    EXPECT_EQ(positive->Execute(), NodeStatus::Failure);
    count->SetValue(2);
    EXPECT_EQ(positive->Execute(), NodeStatus::Success);
}

TEST(Comparisons, BothFixedKeepsItsBuildTimeOutcome) {
    int flag = 1;
    auto node = EqualsTo(flag, 1);
    // The comparison was 1 with 1 when the node was built. A node that kept a reference to the
    // variable would now compare 2 with 1 and report false.
    flag = 2;
    EXPECT_TRUE(node->Check());
}

// A missing property is not the same as a property holding nothing. IsNull is true for a property
// with an empty optional, but raises when there is no property to read.
TEST(Comparisons, ANullPropertyBuildsAndFailsAtTheFirstCheck) {
    std::shared_ptr<StateProperty<int>> none;
    auto equal = EqualsTo(none, 1);
    auto greater = Greater(none, 1);
    auto isNull = IsNull(std::shared_ptr<StateProperty<std::optional<int>>>{});
    EXPECT_THROW(equal->Check(), Engine::NullReferenceError);
    EXPECT_THROW(greater->Execute(), Engine::NullReferenceError);
    EXPECT_THROW(isNull->Check(), Engine::NullReferenceError);
}

TEST(Comparisons, HasValueAndIsNullAlwaysDisagree) {
    auto optional = P(std::optional<int>());
    auto has = HasValue(optional);
    auto null = IsNull(optional);
    // The held 0 is the telling value: code that confused zero with absence would still pass for
    // the empty optional and for 3.
    for (std::optional<int> v : {std::optional<int>(), std::optional<int>(0), std::optional<int>(3)}) {
        optional->SetValue(v);
        EXPECT_NE(has->Check(), null->Check());
    }
}

} // namespace
