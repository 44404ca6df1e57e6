/*
 * Checks the queries that create sequences, Empty, Repeat and Range, and DefaultIfEmpty, which
 * fills in for an empty one. Arguments are taken and validated at Value(), so a sequence already
 * read keeps its element, count or default, and a bad count fails before enumeration.
 * DefaultIfEmpty mixes two moments: the default is fixed at the read, but whether the source is
 * empty is decided at each enumeration.
 */
#include "packages/behaviortree/Extensions/Linq/Generation.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Quantifiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;

namespace {

TEST(Empty, EveryReadIsEmptyAndCountsZero) {
    // The element type must be spelled out, as there is no argument to deduce it from.
    const auto empty = EmptyAsProperty<std::string>();
    EXPECT_TRUE(Items(empty->Value()).empty());
    EXPECT_EQ(empty->Count()->Value(), 0);
    EXPECT_EQ(empty->Value().Source(), empty->Value().Source()) << "the one shared empty sequence";
}

// Zero is a valid count and gives an empty sequence; a negative one is accepted when building and
// rejected at the read.
TEST(Repeat, CountsAndTheirFailures) {
    EXPECT_EQ(Items(RepeatAsProperty(std::string("a"), 3)->Value()), (std::vector<std::string>{"a", "a", "a"}));
    EXPECT_TRUE(Items(RepeatAsProperty(1, 0)->Value()).empty());
    const auto negative = RepeatAsProperty(1, -1); // builds
    EXPECT_THROW(negative->Value(), Engine::ArgumentOutOfRangeError) << "the read fails, before any enumeration";
}

TEST(Repeat, AReadSequenceKeepsTheElementAndCountOfItsRead) {
    const auto element = P(5);
    const auto count = P(2);
    const auto repeat = RepeatAsProperty(element, count);
    const Seq<int> first = repeat->Value();
    // Changes both inputs after the first read: the sequence in hand stays at two fives, while a
    // new read gives three sixes.
    element->SetValue(6);
    count->SetValue(3);
    EXPECT_EQ(Items(first), (std::vector<int>{5, 5}));
    EXPECT_EQ(Items(first), (std::vector<int>{5, 5})) << "enumerated twice, the same";
    EXPECT_EQ(Items(repeat->Value()), (std::vector<int>{6, 6, 6}));
    EXPECT_EQ(ElementAtAsProperty(repeat, 2)->Value(), 6);
    EXPECT_EQ(CountAsProperty(repeat)->Value(), 3);
}

// The last value, start + count - 1, must fit in an int. INT_MAX with count 1 ends exactly at
// INT_MAX and is allowed; with count 2 it would need INT_MAX + 1, so the read fails.
TEST(Range, ValuesAndBounds) {
    EXPECT_EQ(Items(RangeAsProperty(5, 3)->Value()), (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(Items(RangeAsProperty(0, 0)->Value()).empty());
    EXPECT_EQ(Items(RangeAsProperty(INT_MAX, 1)->Value()), (std::vector<int>{INT_MAX}));
    EXPECT_EQ(Items(RangeAsProperty(INT_MIN, 2)->Value()), (std::vector<int>{INT_MIN, INT_MIN + 1}));
    EXPECT_THROW(RangeAsProperty(INT_MAX, 2)->Value(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(RangeAsProperty(0, -1)->Value(), Engine::ArgumentOutOfRangeError);
}

TEST(Range, PropertiesAreReadAtEveryReadAndTheRangeAnswersWithoutEnumerating) {
    const auto start = P(1);
    const auto count = P(3);
    const auto range = RangeAsProperty(start, count);
    EXPECT_EQ(Items(range->Value()), (std::vector<int>{1, 2, 3}));
    // The range now runs from 10 to 1000009, since index 999999 holds 10 + 999999. The value 9
    // lies just below the start and must not be found.
    start->SetValue(10);
    count->SetValue(1000000);
    EXPECT_EQ(CountAsProperty(range)->Value(), 1000000);
    EXPECT_EQ(ElementAtAsProperty(range, 999999)->Value(), 1000009);
    EXPECT_TRUE(ContainsAsProperty(range, 500000)->Value());
    EXPECT_FALSE(ContainsAsProperty(range, 9)->Value());
    EXPECT_EQ(LastAsProperty(range)->Value(), 1000009);
}

TEST(Range, AFoundIteratorReadsItsOwnValue) {
    // The sequence is kept in a named variable so that it outlives the iterator into it.
    const Seq<int> range = BehaviorTree::LinqExtensions::RangeAsProperty(10, 5)->Value();
    auto it = std::ranges::find(range, 12);
    // Stops the test before an end iterator could be dereferenced.
    ASSERT_FALSE(it == range.end());
    EXPECT_EQ(*it, 12);
    ++it;
    EXPECT_EQ(*it, 13);
}

TEST(DefaultIfEmpty, AnEmptySourceYieldsOneDefault) {
    const auto list = Ints({});
    BothForms(list, [&](auto source) {
        // The body leaves 3 and 4 in the list, so it has to be emptied before the next source form
        // runs.
        list->Clear();
        const Seq<int> read = DefaultIfEmptyAsProperty(source)->Value();
        EXPECT_EQ(Items(read), (std::vector<int>{0}));
        list->Add(3);
        list->Add(4);
        // The sequence gave its default a moment ago but now yields the added items, so the empty
        // case is not remembered.
        EXPECT_EQ(Items(read), (std::vector<int>{3, 4})) << "the same read sequence sees the list as it is now";
        EXPECT_EQ(Items(DefaultIfEmptyAsProperty(source, 9)->Value()), (std::vector<int>{3, 4}));
    });
}

TEST(DefaultIfEmpty, TheDefaultPropertyIsReadAtTheReadNotAtEnumeration) {
    const auto fallback = P(7);
    const auto property = DefaultIfEmptyAsProperty(Seq<int>{}, fallback);
    const Seq<int> read = property->Value();
    // Changing the default after the read affects later reads only: the sequence in hand still
    // yields 7, and a new one yields 8.
    fallback->SetValue(8);
    EXPECT_EQ(Items(read), (std::vector<int>{7}));
    EXPECT_EQ(Items(property->Value()), (std::vector<int>{8}));
}

TEST(DefaultIfEmpty, ReferencesAndAbsentSources) {
    using Ref = std::shared_ptr<int>;
    EXPECT_EQ(Items(DefaultIfEmptyAsProperty(Seq<Ref>{})->Value()), (std::vector<Ref>{nullptr}));
    const auto object = std::make_shared<int>(1);
    // The source holds a null element, so its length is one and the default object must not
    // appear.
    EXPECT_EQ(Items(DefaultIfEmptyAsProperty(Seq<Ref>{nullptr}, object)->Value()), (std::vector<Ref>{nullptr}))
        << "one null element is not empty";
    const auto absent = DefaultIfEmptyAsProperty(P(Seq<int>(nullptr)));
    EXPECT_THROW(absent->Value(), Engine::ArgumentNullError) << "at the read, not at enumeration";
}

} // namespace
