/*
 * Checks numeric conversion between properties, where a cast is built over a source property and
 * does its work when it is read. Floating values are rounded first, halves to even, and the
 * rounded value is then tested against the target range. Values that do not fit raise
 * OverflowError and unsupported type pairs raise InvalidCastError, both at the read.
 */
#include "packages/behaviortree/Extensions/Cast/CastOperators.h"

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace BehaviorTree;
using namespace BehaviorTree::StatePropertyOperators;

namespace {

// Wraps the value in a fresh property, builds the cast and reads it once, so a conversion error
// leaves this function directly and can be caught by EXPECT_THROW around the call.
template <typename TTo, typename TFrom>
TTo CastOf(TFrom value) {
    return Cast<TTo>(std::make_shared<StateProperty<TFrom>>(value))->Value();
}

TEST(Cast, ReadsTheSourceAtEveryRead) {
    int reads = 0;
    auto cast = Cast<float>(std::make_shared<FuncStateProperty<int>>([&] { return 7 + reads++; }));
    EXPECT_EQ(cast->Value(), 7.0f);
    EXPECT_EQ(cast->Value(), 8.0f);
}

TEST(Cast, RoundsToTheNearestIntegerWithHalvesToEven) {
    struct Row { double in; std::int32_t out; };
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The last two
    // rows lie just outside the 32-bit range before rounding and land exactly on its limits, so a
    // range test before rounding would reject them.
    for (Row row : {Row{0.5, 0}, Row{1.5, 2}, Row{2.5, 2}, Row{-0.5, 0}, Row{-1.5, -2}, Row{-2.5, -2},
                    Row{2.4999, 2}, Row{2.5001, 3}, Row{-2.6, -3}, Row{2147483647.4, 2147483647},
                    Row{-2147483648.4, -2147483647 - 1}}) {
        EXPECT_EQ(CastOf<std::int32_t>(row.in), row.out) << row.in;
    }
    EXPECT_EQ(CastOf<std::int32_t>(2.5f), 2);
    EXPECT_EQ(CastOf<std::uint8_t>(254.5), 254);
}

TEST(Cast, RaisesOverflowOutsideTheTargetRange) {
    EXPECT_THROW(CastOf<std::int32_t>(2147483647.5), Engine::OverflowError); // rounds to 2^31
    EXPECT_THROW(CastOf<std::int32_t>(-2147483648.6), Engine::OverflowError);
    EXPECT_THROW(CastOf<std::int32_t>(std::numeric_limits<double>::quiet_NaN()), Engine::OverflowError);
    EXPECT_THROW(CastOf<std::int32_t>(std::numeric_limits<double>::infinity()), Engine::OverflowError);
    EXPECT_THROW(CastOf<std::uint32_t>(-1), Engine::OverflowError);
    // Rounds to -1 and is rejected, whereas -0.4 below rounds to 0 and is accepted.
    EXPECT_THROW(CastOf<std::uint32_t>(-0.6), Engine::OverflowError);
    EXPECT_EQ(CastOf<std::uint32_t>(-0.4), 0u);
    EXPECT_THROW(CastOf<std::int8_t>(128), Engine::OverflowError);
    // 2^63 is one above the largest 64-bit signed value and must be rejected, while -2^63 in the
    // next line is the minimum itself and must pass.
    EXPECT_THROW(CastOf<std::int64_t>(9223372036854775808.0), Engine::OverflowError);
    EXPECT_EQ(CastOf<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    // A plain conversion would turn 4294967295 into -1, so the range test has to compare the
    // values across signedness.
    EXPECT_THROW(CastOf<std::int32_t>(std::numeric_limits<std::uint32_t>::max()), Engine::OverflowError);
    EXPECT_EQ(CastOf<std::uint64_t>(std::int64_t{42}), 42u);
}

TEST(Cast, BoolsAndFloats) {
    EXPECT_EQ(CastOf<int>(true), 1);
    EXPECT_EQ(CastOf<double>(false), 0.0);
    EXPECT_TRUE(CastOf<bool>(-3));
    EXPECT_FALSE(CastOf<bool>(0.0));
    // NaN is not equal to zero and therefore counts as true, unlike the integer targets, which
    // reject it.
    EXPECT_TRUE(CastOf<bool>(std::numeric_limits<double>::quiet_NaN()));
    // 2^24 + 1 lies halfway between two floats and goes to the even one, 2^24, without raising an
    // error.
    EXPECT_EQ(CastOf<float>(16777217), 16777216.0f) << "beyond 2^24 to the nearest float";
    EXPECT_EQ(CastOf<float>(0.1), 0.1f);
    EXPECT_EQ(CastOf<int>(7), 7);
}

enum class Colour { Red = 2 };
struct Point { int x = 0; };

TEST(Cast, UnsupportedPairsRaiseInvalidCastAtTheRead) {
    EXPECT_EQ(CastOf<int>(Colour::Red), 2);
    // An enum converts to its number, but a number does not convert to an enum. The pair still
    // compiles and builds, and the error waits for the read.
    auto intoEnum = Cast<Colour>(std::make_shared<StateProperty<int>>(2));
    EXPECT_THROW(intoEnum->Value(), Engine::InvalidCastError);
    EXPECT_THROW((CastOf<int, Point>(Point{})), Engine::InvalidCastError);
    EXPECT_THROW((CastOf<int, std::string>("1")), Engine::InvalidCastError);
}

} // namespace
