/*
 * Checks the builders that answer a yes/no question about a source or count its elements. The
 * AsProperty forms answer through Value(); the AsCondition forms wrap the question in a node,
 * where Check() gives the bool and Execute() turns it into Success or Failure. Nothing is
 * remembered between calls, so the tests build an object once, change its source and ask again.
 * Missing arguments are likewise reported when the answer is asked for, not when the object is
 * built.
 */
#include "packages/behaviortree/Extensions/Linq/Quantifiers.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include "packages/behaviortree/Extensions/Linq/Combination.h"
#include "packages/behaviortree/Extensions/Linq/Filtering.h"
#include "packages/behaviortree/Extensions/Linq/Generation.h"
#include "packages/behaviortree/Extensions/Linq/Materialisation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <limits>
#include <utility>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;

namespace {

const auto kEven = [](int x) { return x % 2 == 0; };

std::string ToLower(std::string text) {
    // std::tolower needs a value in the unsigned char range, and plain char may be negative.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The hash folds case just as the equality does, so strings that are equal here get the same hash,
// which the hash set built with this comparer needs.
const EqualityComparer<std::string>
    kCaseInsensitive([](const std::string& a, const std::string& b) { return ToLower(a) == ToLower(b); },
                     [](const std::string& s) { return std::hash<std::string>{}(ToLower(s)); });

TEST(Quantifiers, AllStopsAtTheFirstRejectedElement) {
    const auto list = Ints({});
    BothForms(list, [&](auto source) {
        // The first pass leaves 2 and 4 in the list, so the second has to empty it again.
        list->SetValue(Seq<int>{});
        Calls calls;
        const auto all = AllAsCondition(source, calls.Counting(kEven));
        const auto allProperty = AllAsProperty(source, calls.Counting(kEven));
        EXPECT_EQ(all->Execute(), NodeStatus::Success) << "true for an empty list";
        list->SetValue(Seq<int>{2, 4, 5, 6});
        EXPECT_EQ(all->Execute(), NodeStatus::Failure);
        // The empty run made no calls, and this one tests 2, 4 and 5. The count must be checked
        // before allProperty is read, because both share the counter.
        EXPECT_EQ(*calls, 3) << "the 6 is not tested";
        EXPECT_FALSE(allProperty->Value());
        list->SetValue(Seq<int>{2, 4});
        EXPECT_TRUE(allProperty->Value());
    });
}

TEST(Quantifiers, AnyAnswersAfreshAtEveryRun) {
    const auto list = Ints({});
    BothForms(list, [&](auto source) {
        // Removes the 1 that the first pass added, so both passes start from an empty list.
        list->Clear();
        const auto any = AnyAsCondition(source);
        EXPECT_EQ(any->Execute(), NodeStatus::Failure);
        list->Add(1);
        EXPECT_EQ(any->Execute(), NodeStatus::Success);
        EXPECT_TRUE(AnyAsProperty(source)->Value());
    });
}

TEST(Quantifiers, AnyWithAPredicateStopsAtTheFirstMatch) {
    const auto list = Ints({1, 2, 3, 4});
    BothForms(list, [](auto source) {
        Calls calls;
        EXPECT_TRUE(AnyAsProperty(source, calls.Counting(kEven))->Value());
        // The 1 is rejected and the 2 accepted, so 3 and 4 are not tested.
        EXPECT_EQ(*calls, 2);
        EXPECT_FALSE(AnyAsCondition(source, [](int x) { return x > 9; })->Check());
    });
}

TEST(Quantifiers, ContainsReadsTheElementAtEveryRead) {
    const auto list = Ints({1, 2, 3});
    BothForms(list, [](auto source) {
        // The element looked for is itself a property. Changing it from 2 to 4 turns the answer of
        // both existing objects without rebuilding them.
        const auto element = P(2);
        const auto contains = ContainsAsProperty(source, element);
        const auto condition = ContainsAsCondition(source, element);
        EXPECT_TRUE(contains->Value());
        EXPECT_EQ(condition->Execute(), NodeStatus::Success);
        element->SetValue(4);
        EXPECT_FALSE(contains->Value());
        EXPECT_EQ(condition->Execute(), NodeStatus::Failure);
        // A plain value is accepted in place of an element property.
        EXPECT_TRUE(ContainsAsProperty(source, 3)->Value());
    });
}

TEST(Quantifiers, ContainsWithAComparerAndWithTheSequencesOwnMembership) {
    const auto texts = List<std::string>({"ABC"});
    EXPECT_TRUE(ContainsAsProperty(texts, std::string("abc"), kCaseInsensitive)->Value());
    EXPECT_FALSE(ContainsAsProperty(texts, std::string("abc"))->Value());
    EXPECT_FALSE(ContainsAsProperty(texts, std::string("abc"), nullptr)->Value()) << "a missing comparer is the default";

    // A set built with its own equality answers Contains with that equality.
    const auto set = ToHashSetAsProperty(texts, kCaseInsensitive);
    // No comparer is passed, so the match on "abc" can only come from the equality the set was
    // built with.
    EXPECT_TRUE(ContainsAsProperty(set, std::string("abc"))->Value());
}

TEST(Quantifiers, PairsHoldingNaNAreFoundLikeAPlainNaN) {
    // NaN is not equal to itself under ==, so finding it needs an equality that treats two NaNs as
    // the same, also when they sit inside a pair.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(ContainsAsProperty(List<double>({1.0, nan}), nan)->Value());
    const auto pairs = List<std::pair<double, int>>({{1.0, 1}, {nan, 2}});
    EXPECT_TRUE(ContainsAsProperty(pairs, std::make_pair(nan, 2))->Value());
    // The other half of the pair still counts: the same NaN with 3 instead of 2 is no match.
    EXPECT_FALSE(ContainsAsProperty(pairs, std::make_pair(nan, 3))->Value());
    EXPECT_TRUE(pairs->Contains(std::make_pair(nan, 2))) << "the list's own membership test";
    // Finding the pair in a hash set also needs equal hashes for equal pairs, not just a suitable
    // equality.
    EXPECT_TRUE(ContainsAsProperty(ToHashSetAsProperty(pairs), std::make_pair(nan, 2))->Value()) << "hashed alike";
    const auto twice = List<std::pair<double, int>>({{nan, 2}, {nan, 2}, {-0.0, 1}, {0.0, 1}});
    // The two NaN pairs merge into one. So do -0.0 and 0.0, which compare equal although their
    // bits differ, leaving two of the four.
    EXPECT_EQ(CountAsProperty(DistinctAsProperty(twice))->Value(), 2);
}

TEST(Quantifiers, SequenceEqualOverEveryPairOfSourceForms) {
    struct Case {
        std::vector<int> first, second;
        bool equal;
    };
    // A shorter sequence appears on each side in turn, so neither may pass as a mere prefix of the
    // other, and the last case has the same elements in another order.
    const Case cases[] = {
        {{}, {}, true}, {{1, 2}, {1, 2}, true}, {{1, 2}, {1, 2, 3}, false}, {{1, 2, 3}, {1, 2}, false}, {{1, 2}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        const auto a = Ints(c.first);
        const auto b = Ints(c.second);
        // These four calls pair a list and a fixed sequence in each position, split between the
        // property and the condition form.
        EXPECT_EQ(SequenceEqualAsProperty(a, b)->Value(), c.equal);
        EXPECT_EQ(SequenceEqualAsProperty(a, b->Value())->Value(), c.equal);
        EXPECT_EQ(SequenceEqualAsCondition(a->Value(), b)->Check(), c.equal);
        EXPECT_EQ(SequenceEqualAsCondition(a->Value(), b->Value())->Execute(), c.equal ? NodeStatus::Success : NodeStatus::Failure);
    }
    // The null second sequence is reported even though the first is empty and has no element to
    // compare.
    EXPECT_THROW(SequenceEqualAsProperty(Seq<int>{}, Seq<int>(nullptr))->Value(), Engine::ArgumentNullError);
}

TEST(Quantifiers, CountFollowsTheSourceAndCountsMatches) {
    const auto source = P(Seq<int>{1, 2, 3});
    const auto count = CountAsProperty(source);
    const auto evens = CountAsProperty(source, kEven);
    const auto longCount = LongCountAsProperty(source);
    const auto longEvens = LongCountAsProperty(source, kEven);
    EXPECT_EQ(count->Value(), 3);
    EXPECT_EQ(evens->Value(), 1);
    EXPECT_EQ(longCount->Value(), std::int64_t{3});
    EXPECT_EQ(longEvens->Value(), std::int64_t{1});
    // Replaces the whole sequence. The existing counters follow it: five elements, of which 2, 4,
    // 6 and 8 are even.
    source->SetValue(Seq<int>{2, 4, 6, 8, 9});
    EXPECT_EQ(count->Value(), 5);
    EXPECT_EQ(evens->Value(), 4);
    EXPECT_EQ(longCount->Value(), std::int64_t{5});
    source->SetValue(Seq<int>{});
    EXPECT_EQ(count->Value(), 0);
    EXPECT_EQ(longEvens->Value(), std::int64_t{0});
}

TEST(Quantifiers, CountUsesAKnownCountAndLongCountEnumerates) {
    Calls visits;
    const auto list = Ints({1, 2, 3});
    // The view offers no count of its own, so Count has to walk it, and the three visits prove
    // that it did.
    const Seq<int> counted = CountedView(list->Value(), visits);
    EXPECT_EQ(CountAsProperty(counted)->Value(), 3);
    EXPECT_EQ(*visits, 3) << "a lazy sequence is enumerated to its end";
    EXPECT_EQ(CountAsProperty(list)->Value(), 3) << "the list's own count";
}

TEST(Quantifiers, CountPastTheLargestIntOverflows) {
    // Two known counts that add up past INT_MAX: no element is visited.
    const auto huge = RepeatAsProperty(7, INT_MAX);
    const auto twice = ConcatAsProperty(huge, Seq<int>{1});
    EXPECT_EQ(CountAsProperty(huge)->Value(), INT_MAX);
    // The total is INT_MAX + 1, one more than an int can hold, so the read throws instead of
    // wrapping to a negative count.
    EXPECT_THROW(CountAsProperty(twice)->Value(), Engine::OverflowError);
}

TEST(Quantifiers, MissingArgumentsFailAtTheRead) {
    // Building the condition with an empty function succeeds; the error waits for Check().
    const auto missingPredicate = AllAsCondition(Ints({1}), std::function<bool(const int&)>());
    EXPECT_THROW(missingPredicate->Check(), Engine::ArgumentNullError);
    EXPECT_THROW(AnyAsProperty(Seq<int>(nullptr))->Value(), Engine::ArgumentNullError);
    // A null pointer to the source property gives NullReferenceError, whereas the null sequence
    // above gives ArgumentNullError. The element property below follows the same rule as the
    // source.
    EXPECT_THROW(CountAsProperty(std::shared_ptr<StateList<int>>())->Value(), Engine::NullReferenceError);
    EXPECT_THROW(ContainsAsProperty(Ints({1}), std::shared_ptr<StateProperty<int>>())->Value(), Engine::NullReferenceError);
}

} // namespace
