/*
 * Checks Range as a value type and the live properties built over a property that holds one. The
 * min and max properties write a whole new Range back to the source, and the contains property
 * looks at the current range and value on each read.
 */
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Range/Range.h"
#include "packages/behaviortree/Extensions/Range/RangeExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace BehaviorTree;

namespace {

TEST(Range, ContainsIsInclusiveAndAnInvertedRangeContainsNothing) {
    const Range<int> range(1, 5);
    for (int v : {1, 3, 5}) EXPECT_TRUE(range.Contains(v)) << v;
    for (int v : {0, 6}) EXPECT_FALSE(range.Contains(v)) << v;
    // No number is both at least 5 and at most 1, so inverted bounds give an empty range; they are
    // neither swapped nor refused.
    const Range<int> inverted(5, 1);
    for (int v : {0, 1, 3, 5, 6}) EXPECT_FALSE(inverted.Contains(v)) << v;
    // Comparisons with NaN are false, so a test written as "not below min and not above max" would
    // let it in.
    EXPECT_FALSE(Range<double>(0.0, 1.0).Contains(std::nan("")));
}

TEST(Range, EqualityAndHash) {
    EXPECT_EQ(Range<int>(1, 5), Range<int>(1, 5));
    EXPECT_EQ(Range<int>(1, 5).GetHashCode(), Range<int>(1, 5).GetHashCode());
    // Pins the formula, with min multiplied and max mixed in by xor: 397 ^ 5 is 392.
    EXPECT_EQ(Range<int>(1, 5).GetHashCode(), (1 * 397) ^ 5);
    EXPECT_NE(Range<int>(1, 5), Range<int>(1, 6));
    EXPECT_EQ(std::hash<Range<int>>{}(Range<int>(2, 3)), std::hash<Range<int>>{}(Range<int>(2, 3)));
    EXPECT_EQ(Range<int>(), Range<int>(0, 0));
}

TEST(RangeExtensions, BoundPropertiesWriteWholeNewRanges) {
    auto range = std::make_shared<StateProperty<Range<int>>>(Range<int>(1, 5));
    auto min = RangeExtensions::MinAsProperty(range);
    auto max = RangeExtensions::MaxAsProperty(range);
    min->SetValue(2);
    EXPECT_EQ(range->Value(), Range<int>(2, 5));
    // The other bound comes from the range as it is at the write, so min stays 2 and does not fall
    // back to 1.
    max->SetValue(9);
    EXPECT_EQ(range->Value(), Range<int>(2, 9));
    min->SetValue(20);
    EXPECT_EQ(range->Value(), Range<int>(20, 9)) << "nothing keeps min at or below max";
    EXPECT_EQ(min->Value(), 20);

    auto readOnlyMax = RangeExtensions::MaxAsProperty(ReadOnlyPropertyPtr<Range<int>>(range));
    EXPECT_EQ(readOnlyMax->Value(), 9);
}

TEST(RangeExtensions, ContainsFollowsTheRangeAndTheValue) {
    auto range = std::make_shared<StateProperty<Range<int>>>(Range<int>(1, 5));
    auto value = std::make_shared<StateProperty<int>>(3);
    auto contains = RangeExtensions::ContainsAsProperty(range, value);
    auto containsSeven = RangeExtensions::ContainsAsProperty(range, 7);
    EXPECT_TRUE(contains->Value());
    EXPECT_FALSE(containsSeven->Value());
    value->SetValue(6);
    EXPECT_FALSE(contains->Value());
    // Both 6 and the fixed 7 lie within 5 to 10, so this one write turns both answers true.
    range->SetValue(Range<int>(5, 10));
    EXPECT_TRUE(contains->Value());
    EXPECT_TRUE(containsSeven->Value());
}

} // namespace
