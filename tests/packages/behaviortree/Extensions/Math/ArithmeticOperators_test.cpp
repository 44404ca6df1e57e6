/*
 * Checks the nodes that change a number or append to a text when they are executed. Building a
 * node leaves the property alone; Execute() reads target and operand, computes, and writes the
 * result back. Tables of integer rows go through Apply, which uses a new property for each row,
 * while the remaining tests keep their properties to look at repeated runs, null inputs and values
 * after an error. The number types differ on purpose in their edge cases: integers wrap, floating
 * point gives infinities or NaN, and Decimal raises without touching the target.
 */
#include "packages/behaviortree/Core/Decorators/Repeater.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Math/ArithmeticOperators.h"
#include "packages/behaviortree/Extensions/Math/TextAppendOperators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

using namespace BehaviorTree;
using namespace BehaviorTree::StatePropertyOperators;
using Engine::Decimal;

namespace {

// Lets a table row name its operation as data. A value added here also needs a branch in Apply,
// whose node starts out null.
enum class Op { Add, Subtract, Multiply, Divide };

// Runs one plain-operand node over a property holding `start`; returns the result.
template <typename T>
T Apply(T start, Op op, T operand) {
    auto p = std::make_shared<StateProperty<T>>(start);
    NodePtr node;
    switch (op) {
    case Op::Add: node = Add(p, operand); break;
    case Op::Subtract: node = Subtract(p, operand); break;
    case Op::Multiply: node = Multiply(p, operand); break;
    case Op::Divide: node = Divide(p, operand); break;
    }
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    return p->Value();
}

// Its values have the type under test. Rows are brace-initialized, so a constant that does not fit
// T, such as 256 for std::uint8_t, is rejected by the compiler instead of being cut down.
template <typename T>
struct Case {
    T start;
    Op op;
    T operand;
    T expected;
};

// T has to be written at the call because it cannot be deduced from nested braces. The row number
// in a failure message counts from 0.
template <typename T>
void ExpectTable(std::initializer_list<Case<T>> cases) {
    int row = 0;
    for (const Case<T>& c : cases) {
        EXPECT_EQ(Apply<T>(c.start, c.op, c.operand), c.expected) << "row " << row;
        ++row;
    }
}

// Used here with integer types. For floating point, numeric_limits::min() is the smallest positive
// normal value and not the lowest one.
template <typename T>
constexpr T Min = std::numeric_limits<T>::min();
template <typename T>
constexpr T Max = std::numeric_limits<T>::max();

// Results are taken modulo the width of the type: 250 + 10 = 260 leaves 4 in eight bits. Signed
// overflow is undefined in C++, so the expected step from the maximum to the minimum cannot be
// left to plain signed arithmetic.
TEST(ArithmeticOperators, IntegersWrapInTheirOwnWidth) {
    ExpectTable<std::uint8_t>({{250, Op::Add, 10, 4}, {0, Op::Subtract, 1, 255}, {16, Op::Multiply, 16, 0}, {255, Op::Multiply, 255, 1}});
    ExpectTable<std::int8_t>({{127, Op::Add, 1, -128}, {-128, Op::Subtract, 1, 127}, {-128, Op::Multiply, -1, -128}});
    // 300 * 300 is 90000, and 90000 - 65536 leaves 24464.
    ExpectTable<std::int16_t>({{300, Op::Multiply, 300, 24464}, {Max<std::int16_t>, Op::Add, 1, Min<std::int16_t>}});
    // Both operands are promoted to int before multiplying, and 65535 * 65535 does not fit a
    // 32-bit int, so the product must be formed in an unsigned type to give 1.
    ExpectTable<std::uint16_t>({{0, Op::Subtract, 1, 65535}, {65535, Op::Multiply, 65535, 1}});
    ExpectTable<std::int32_t>({{Max<std::int32_t>, Op::Add, 1, Min<std::int32_t>}, {Min<std::int32_t>, Op::Multiply, -1, Min<std::int32_t>},
                               {65536, Op::Multiply, 65536, 0}});
    ExpectTable<std::uint32_t>({{0, Op::Subtract, 1, Max<std::uint32_t>}, {Max<std::uint32_t>, Op::Multiply, Max<std::uint32_t>, 1}});
    ExpectTable<std::int64_t>({{Max<std::int64_t>, Op::Add, 1, Min<std::int64_t>}, {Min<std::int64_t>, Op::Subtract, 1, Max<std::int64_t>}});
    ExpectTable<std::uint64_t>({{0, Op::Subtract, 1, Max<std::uint64_t>}, {Max<std::uint64_t>, Op::Multiply, 2, Max<std::uint64_t> - 1}});
}

// Quotients are cut toward zero, so -7 / 2 is -3 and not -4. Dividing by zero gives 0, and the
// minimum divided by -1 gives the minimum again, since 2147483648 has no place in 32 signed bits.
// C++ defines neither of these int divisions, so they must be handled before the division itself.
TEST(ArithmeticOperators, IntegerDivisionTruncatesAndHandlesZeroAndMinByMinusOne) {
    ExpectTable<std::int32_t>({{-7, Op::Divide, 2, -3}, {7, Op::Divide, -2, -3}, {-7, Op::Divide, 0, 0}, {Min<std::int32_t>, Op::Divide, -1, Min<std::int32_t>}});
    ExpectTable<std::int8_t>({{-128, Op::Divide, -1, -128}, {5, Op::Divide, 0, 0}});
    ExpectTable<std::int16_t>({{Min<std::int16_t>, Op::Divide, -1, Min<std::int16_t>}, {5, Op::Divide, 0, 0}});
    ExpectTable<std::uint8_t>({{200, Op::Divide, 0, 0}, {200, Op::Divide, 3, 66}});
    ExpectTable<std::uint16_t>({{200, Op::Divide, 0, 0}});
    ExpectTable<std::uint32_t>({{Max<std::uint32_t>, Op::Divide, 0, 0}});
    ExpectTable<std::int64_t>({{Min<std::int64_t>, Op::Divide, -1, Min<std::int64_t>}, {Max<std::int64_t>, Op::Divide, 0, 0}, {5, Op::Divide, 0, 0}});
    ExpectTable<std::uint64_t>({{Max<std::uint64_t>, Op::Divide, 0, 0}});
}

// Floating point gets no special answer for a zero divisor, unlike the integers: the sign of the
// zero even decides the sign of the infinity. NaN is unequal to itself, hence std::isnan in place
// of EXPECT_EQ.
TEST(ArithmeticOperators, FloatsFollowIeeeInTheirOwnPrecision) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Apply<float>(1.0f, Op::Divide, 0.0f), inf);
    EXPECT_EQ(Apply<float>(-1.0f, Op::Divide, 0.0f), -inf);
    EXPECT_EQ(Apply<float>(1.0f, Op::Divide, -0.0f), -inf);
    EXPECT_TRUE(std::isnan(Apply<float>(0.0f, Op::Divide, 0.0f)));
    EXPECT_TRUE(std::isnan(Apply<double>(inf, Op::Subtract, inf)));
    EXPECT_EQ(Apply<double>(std::numeric_limits<double>::max(), Op::Multiply, 2.0), std::numeric_limits<double>::infinity());
    // Single precision is not widened: 16777216 + 1 rounds back in float.
    EXPECT_EQ(Apply<float>(16777216.0f, Op::Add, 1.0f), 16777216.0f);
    // A double still represents 16777217 exactly, so this row would expose a double handled in
    // single precision.
    EXPECT_EQ(Apply<double>(16777216.0, Op::Add, 1.0), 16777217.0);
    EXPECT_EQ(Apply<float>(0.1f, Op::Add, 0.2f), 0.1f + 0.2f);
}

// The results are compared as text because that also shows the scale: 1.50 + 1 must read 2.50,
// with its trailing zero.
TEST(ArithmeticOperators, DecimalUsesItsOwnArithmeticAndRaisesBeforeWriting) {
    EXPECT_EQ(Apply<Decimal>(Decimal::Parse("1.50"), Op::Add, Decimal(1)).ToString(), "2.50");
    EXPECT_EQ(Apply<Decimal>(Decimal(1), Op::Divide, Decimal(4)).ToString(), "0.25");

    auto p = std::make_shared<StateProperty<Decimal>>(Decimal(7));
    // The exception has to come before the write, so the property still holds 7 afterwards. The
    // overflow below follows the same rule, where an integer would have wrapped.
    EXPECT_THROW(Divide(p, Decimal(0))->Execute(), Engine::DivideByZeroError);
    EXPECT_EQ(p->Value(), Decimal(7));
    p->SetValue(Decimal::MaxValue());
    EXPECT_THROW(Increment(p)->Execute(), Engine::OverflowError);
    EXPECT_EQ(p->Value(), Decimal::MaxValue());
    p->SetValue(Decimal::Parse("0.5"));
    Decrement(p)->Execute();
    EXPECT_EQ(p->Value().ToString(), "-0.5");
}

TEST(ArithmeticOperators, IncrementAndDecrementWrap) {
    auto i = std::make_shared<StateProperty<std::int32_t>>(Max<std::int32_t>);
    Increment(i)->Execute();
    EXPECT_EQ(i->Value(), Min<std::int32_t>);
    auto u = std::make_shared<StateProperty<std::uint32_t>>(0u);
    Decrement(u)->Execute();
    EXPECT_EQ(u->Value(), Max<std::uint32_t>);
    auto b = std::make_shared<StateProperty<std::uint8_t>>(255);
    Increment(b)->Execute();
    EXPECT_EQ(b->Value(), 0);
}

// Target and operand may be the same property: 3 + 3 gives 6, then 6 - 6 gives 0, because both are
// read before the result is written.
TEST(ArithmeticOperators, ReadsTargetBeforeOperandAndOperandAtEveryRun) {
    auto p = std::make_shared<StateProperty<int>>(3);
    Add(p, p)->Execute();
    EXPECT_EQ(p->Value(), 6);
    Subtract(p, p)->Execute();
    EXPECT_EQ(p->Value(), 0);

    int plain = 5;
    auto target = std::make_shared<StateProperty<int>>(0);
    auto byValue = Add(target, plain);
    plain = 100;
    byValue->Execute();
    byValue->Execute();
    EXPECT_EQ(target->Value(), 10) << "the plain operand is fixed when built";

    // The operand returns a higher number at each read. The two runs add 1 and then 2, which shows
    // one read per run and no read while building.
    auto counter = std::make_shared<StateProperty<int>>(0);
    int operandReads = 0;
    auto operand = std::make_shared<FuncStateProperty<int>>([&] { return ++operandReads; });
    Add(counter, operand)->Execute();
    Add(counter, operand)->Execute();
    EXPECT_EQ(counter->Value(), 1 + 2);
    EXPECT_EQ(operandReads, 2);
}

// The first node is built and left alone, and the value stays 0. The repeater then runs the other
// one three times within a single Execute().
TEST(ArithmeticOperators, RunsOncePerExecutionAndNothingWhenOnlyBuilt) {
    auto p = std::make_shared<StateProperty<int>>(0);
    auto unused = Increment(p);
    EXPECT_EQ(p->Value(), 0);
    Repeater repeater(3, Increment(p));
    repeater.OnStart();
    EXPECT_EQ(repeater.Execute(), NodeStatus::Success);
    EXPECT_EQ(p->Value(), 3);
}

// A null target is accepted when the node is built, outside the check, and raises when it runs. A
// null operand raises too and leaves the target at 1.
TEST(ArithmeticOperators, NullPropertiesFailAtTheRun) {
    std::shared_ptr<StateProperty<int>> none;
    auto node = Increment(none);
    EXPECT_THROW(node->Execute(), Engine::NullReferenceError);
    auto p = std::make_shared<StateProperty<int>>(1);
    EXPECT_THROW(Add(p, ReadOnlyPropertyPtr<int>())->Execute(), Engine::NullReferenceError);
    EXPECT_EQ(p->Value(), 1);
}

// An object with a text of its own that can be changed between runs, so a test can tell when that
// text was taken.
struct Counter {
    int value = 0;
    std::string ToString() const { return "n" + std::to_string(value); }
};

// A default string property starts empty, and an empty optional target is treated as empty text,
// so the first append sets it. The unsigned maximum would not survive a detour through a signed
// 64-bit value. Appends add no separator: "x=" grows by 1.5, 2.50 and -128.
TEST(TextAppendOperators, AppendTheOperandsTextForm) {
    auto s = std::make_shared<StateProperty<std::string>>();
    Add(s, std::make_shared<StateProperty<int>>(-12))->Execute();
    EXPECT_EQ(s->Value(), "-12");
    Add(s, std::make_shared<StateProperty<bool>>(true))->Execute();
    EXPECT_EQ(s->Value(), "-12True");

    auto t = std::make_shared<StateProperty<std::optional<std::string>>>();
    Add(t, std::make_shared<StateProperty<std::uint64_t>>(Max<std::uint64_t>))->Execute();
    EXPECT_EQ(t->Value(), "18446744073709551615");

    auto u = std::make_shared<StateProperty<std::string>>("x=");
    Add(u, std::make_shared<StateProperty<double>>(1.5))->Execute();
    Add(u, std::make_shared<StateProperty<Decimal>>(Decimal::Parse("2.50")))->Execute();
    Add(u, std::make_shared<StateProperty<std::int8_t>>(-128))->Execute();
    EXPECT_EQ(u->Value(), "x=1.52.50-128");
}

// std::int8_t and std::uint8_t are usually character types, which ordinary stream output prints as
// characters. Here 97 and 98 must appear as digits, and only a real char as a letter.
TEST(TextAppendOperators, ACharAppendsItselfWhileSmallIntegersAppendDigits) {
    auto s = std::make_shared<StateProperty<std::string>>("k");
    Add(s, std::make_shared<StateProperty<char>>('a'))->Execute();
    EXPECT_EQ(s->Value(), "ka") << "the character, not its code 97";
    Add(s, std::make_shared<StateProperty<std::int8_t>>(97))->Execute();
    Add(s, std::make_shared<StateProperty<std::uint8_t>>(98))->Execute();
    EXPECT_EQ(s->Value(), "ka9798");
}

// The node keeps the object rather than its text, so the two runs append n1 and then n2. Null
// raises both as a value held by a property and as the object itself, and the text gathered so far
// stays as it was.
TEST(TextAppendOperators, ObjectsGiveTheirTextAtEachRunAndNullRaises) {
    auto s = std::make_shared<StateProperty<std::string>>();
    auto counter = std::make_shared<Counter>();
    auto node = Add(s, counter);
    counter->value = 1;
    node->Execute();
    counter->value = 2;
    node->Execute();
    EXPECT_EQ(s->Value(), "n1n2");

    auto objects = std::make_shared<StateProperty<std::shared_ptr<Counter>>>();
    EXPECT_THROW(Add(s, objects)->Execute(), Engine::NullReferenceError);
    EXPECT_EQ(s->Value(), "n1n2");
    EXPECT_THROW(Add(s, std::shared_ptr<Counter>())->Execute(), Engine::NullReferenceError);
    EXPECT_EQ(s->Value(), "n1n2");
}

} // namespace
