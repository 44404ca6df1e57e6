/*
 * Tests the properties that reduce a sequence to one value: sum, average, minimum, maximum and a
 * general fold. The result is worked out again at every read, from a fixed sequence or from a
 * property that holds one, so the tests change the source or count callback calls between reads.
 * Much of the rest is about edge cases: empty input, null entries, overflow, NaN and ties. As a
 * rule, plain numbers fail on empty input where nullable ones give an empty result, except that a
 * sum of nothing is 0.
 */
#include "packages/behaviortree/Extensions/Linq/Aggregates.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include "engine/Core/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;
using Engine::Decimal;

namespace {

constexpr double kDoubleNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

using OptInt = std::optional<std::int32_t>;
using OptLong = std::optional<std::int64_t>;

// Ordered by score alone, so two records can be equal extremes and still differ.
struct Scored {
    int score = 0;
    std::string name;
    // Two records with the same score compare equal whatever their names, so the tests on ties
    // must look at the name to tell which one was returned.
    std::strong_ordering operator<=>(const Scored& other) const { return score <=> other.score; }
    // Has to be written out, because a hand-written three-way operator does not supply equality.
    bool operator==(const Scored& other) const { return score == other.score; }
};

// Equality but no order.
struct Quest {
    bool done = false;
    int stars = 0;
    bool operator==(const Quest&) const = default;
};

TEST(Sum, NumbersOverFixedSourcesAndSourceProperties) {
    const auto ints = List<std::int32_t>({1, 2, 3});
    BothForms(ints, [](auto source) { EXPECT_EQ(SumAsProperty(source)->Value(), 6); });
    EXPECT_EQ(SumAsProperty(Seq<std::int32_t>{})->Value(), 0);
    EXPECT_EQ(SumAsProperty(Seq<double>{0.5, 0.25})->Value(), 0.75);
    EXPECT_EQ(SumAsProperty(Seq<Decimal>{Decimal::Parse("1.5"), Decimal::Parse("2.25")})->Value(), Decimal::Parse("3.75"));
    EXPECT_EQ(SumAsProperty(Seq<OptInt>{std::nullopt, 2, std::nullopt, 3})->Value(), OptInt(5));
    EXPECT_EQ(SumAsProperty(Seq<OptInt>{std::nullopt})->Value(), OptInt(0)) << "holds 0, not nothing";
    EXPECT_EQ(SumAsProperty(Seq<OptLong>{})->Value(), OptLong(0));
}

TEST(Sum, CheckedIntegersAndDecimalsOverflow) {
    EXPECT_THROW(SumAsProperty(Seq<std::int32_t>{kIntMax, 1})->Value(), Engine::OverflowError);
    EXPECT_THROW(SumAsProperty(Seq<std::int64_t>{kLongMax, 1})->Value(), Engine::OverflowError);
    // The null entry between them is skipped and does not restart the running sum, so the two
    // numbers still overflow.
    EXPECT_THROW(SumAsProperty(Seq<OptInt>{kIntMax, std::nullopt, 1})->Value(), Engine::OverflowError);
    EXPECT_THROW(SumAsProperty(Seq<Decimal>{Decimal::MaxValue(), Decimal(1)})->Value(), Engine::OverflowError);
    // Partial sums are checked, not only the total.
    EXPECT_THROW(SumAsProperty(Seq<std::int32_t>{kIntMax, 1, -5})->Value(), Engine::OverflowError);
    // Doubles are not checked: 2e308 is beyond their range and becomes infinity without an error.
    EXPECT_EQ(SumAsProperty(Seq<double>{1e308, 1e308})->Value(), std::numeric_limits<double>::infinity());
}

TEST(Sum, FloatsAccumulateInDouble) {
    const float big = 16777216.0f; // 2^24
    // A float cannot hold 2^24 + 1, so adding 1 in float would stay at 16777216 both times. Adding
    // in double reaches 16777218, which a float can hold again.
    EXPECT_EQ(SumAsProperty(Seq<float>{big, 1.0f, 1.0f})->Value(), 16777218.0f);
    EXPECT_EQ(SumAsProperty(Seq<std::optional<float>>{big, std::nullopt, 1.0f, 1.0f})->Value(), std::optional<float>(16777218.0f));
}

TEST(Sum, SelectorFormsRunTheSelectorAtEveryRead) {
    const auto quests = List<Quest>({{true, 3}, {false, 5}, {true, 4}});
    BothForms(quests, [](auto source) {
        Calls calls;
        const auto stars = SumAsProperty(source, calls.Counting([](const Quest& q) { return q.done ? q.stars : 0; }));
        EXPECT_EQ(*calls, 0);
        // The unfinished quest contributes 0, which leaves 3 + 4.
        EXPECT_EQ(stars->Value(), 7);
        EXPECT_EQ(stars->Value(), 7);
        EXPECT_EQ(*calls, 6) << "one call per element per read";
        // A selector may return an empty optional to leave an element out; the result is then an
        // optional too.
        EXPECT_EQ(SumAsProperty(source, [](const Quest& q) { return OptInt(q.done ? OptInt(q.stars) : std::nullopt); })->Value(), OptInt(7));
    });
}

TEST(Average, ResultTypesAndEmptySequences) {
    EXPECT_EQ(AverageAsProperty(Seq<std::int32_t>{1, 2})->Value(), 1.5);
    // The two halves add up to exactly the largest 64-bit value, so this is the highest sum that
    // still passes. The expected value rounds to 2^62 as a double, where the 0.5 is lost.
    EXPECT_EQ(AverageAsProperty(Seq<std::int64_t>{kLongMax / 2, kLongMax / 2 + 1})->Value(), static_cast<double>(kLongMax / 2) + 0.5);
    EXPECT_EQ(AverageAsProperty(Seq<float>{1.0f, 2.0f})->Value(), 1.5f);
    EXPECT_EQ(AverageAsProperty(Seq<Decimal>{Decimal(1), Decimal(2)})->Value(), Decimal::Parse("1.5"));
    // Nulls are left out of the divisor as well: 4 / 1 is 4, where counting the null would give 2.
    EXPECT_EQ(AverageAsProperty(Seq<OptInt>{std::nullopt, 4})->Value(), std::optional<double>(4.0));
    EXPECT_EQ(AverageAsProperty(Seq<OptInt>{std::nullopt, std::nullopt})->Value(), std::nullopt);
    EXPECT_EQ(AverageAsProperty(Seq<OptInt>{})->Value(), std::nullopt);
    EXPECT_THROW(AverageAsProperty(Seq<std::int32_t>{})->Value(), Engine::InvalidOperationError);
    EXPECT_THROW(AverageAsProperty(Seq<Quest>{}, [](const Quest& q) { return q.stars; })->Value(), Engine::InvalidOperationError);
    // The type that the selector returns decides what empty input does: an optional gives an empty
    // result, while the plain int above raises.
    EXPECT_EQ(AverageAsProperty(Seq<Quest>{}, [](const Quest& q) { return OptInt(q.stars); })->Value(), std::nullopt);
    // The sum behind the average is checked, so this raises although the average itself would fit.
    EXPECT_THROW(AverageAsProperty(Seq<std::int64_t>{kLongMax, 1})->Value(), Engine::OverflowError);
}

TEST(MinMax, NotANumber) {
    EXPECT_TRUE(std::isnan(MinAsProperty(Seq<double>{1, kDoubleNaN, 0})->Value()));
    // NaN ranks below every number. It therefore wins a minimum, but a maximum returns it only
    // when there is nothing else.
    EXPECT_EQ(MaxAsProperty(Seq<double>{kDoubleNaN, 1})->Value(), 1.0);
    EXPECT_TRUE(std::isnan(MaxAsProperty(Seq<double>{kDoubleNaN, kDoubleNaN})->Value()));
    EXPECT_EQ(MinAsProperty(Seq<double>{3, 1, 2})->Value(), 1.0);
    EXPECT_TRUE(std::isnan(MinAsProperty(Seq<Quest>{{false, 1}, {false, 2}}, [](const Quest& q) { return q.stars == 2 ? kDoubleNaN : 1.0; })->Value()));
}

TEST(MinMax, NullableTypesSkipNullsAndOthersFailWhenEmpty) {
    EXPECT_EQ(MaxAsProperty(Seq<OptLong>{})->Value(), std::nullopt);
    EXPECT_EQ(MaxAsProperty(Seq<OptLong>{std::nullopt, 4, std::nullopt, 9, 2})->Value(), OptLong(9));
    EXPECT_EQ(MinAsProperty(Seq<OptInt>{std::nullopt, 4, 2})->Value(), OptInt(2));
    EXPECT_THROW(MinAsProperty(Seq<std::int32_t>{})->Value(), Engine::InvalidOperationError);
    EXPECT_THROW(MaxAsProperty(Seq<Quest>{}, [](const Quest& q) { return q.stars; })->Value(), Engine::InvalidOperationError);

    const auto five = std::make_shared<int>(5);
    const auto three = std::make_shared<int>(3);
    using Ref = std::shared_ptr<int>;
    // The pointers are ranked by the numbers they point to, 3 before 5, and the result is the
    // original pointer, not a copy of the number.
    EXPECT_EQ(MinAsProperty(Seq<Ref>{nullptr, five, three})->Value(), three) << "null entries are skipped";
    EXPECT_EQ(MaxAsProperty(Seq<Ref>{nullptr, three, five, nullptr})->Value(), five);
    // For pointers, null stands for having no result, so neither all-null nor empty input raises.
    EXPECT_EQ(MinAsProperty(Seq<Ref>{nullptr, nullptr})->Value(), nullptr);
    EXPECT_EQ(MinAsProperty(Seq<Ref>{})->Value(), nullptr);
}

TEST(MinMax, TheFirstOfEqualExtremesWins) {
    // Score 2 occurs first as a and then as b, score 0 first as y and then as z, so a later tie
    // replacing the earlier one would show in the name.
    const auto records = List<Scored>({{1, "x"}, {2, "a"}, {0, "y"}, {2, "b"}, {0, "z"}});
    BothForms(records, [](auto source) {
        EXPECT_EQ(MaxAsProperty(source)->Value().name, "a");
        EXPECT_EQ(MinAsProperty(source)->Value().name, "y");
        // With a selector the result is the largest selected value, here the name z, and not the
        // record it came from.
        EXPECT_EQ(MaxAsProperty(source, [](const Scored& s) { return s.name; })->Value(), "z");
        EXPECT_EQ(MinAsProperty(source, [](const Scored& s) { return s.score; })->Value(), 0);
    });
}

TEST(MinMax, AValueWithoutAnOrderFailsAtTheFirstComparison) {
    EXPECT_EQ(MinAsProperty(Seq<Quest>{{true, 1}}, [](const Quest& q) { return q; })->Value().stars, 1) << "one value needs no comparison";
    // A type without an order compiles and fails at run time, once there are two values to
    // compare.
    EXPECT_THROW(MinAsProperty(Seq<Quest>{{true, 1}, {true, 2}}, [](const Quest& q) { return q; })->Value(), Engine::ArgumentError);
}

TEST(Aggregate, FoldWithoutASeed) {
    const auto sum = [](int a, int b) { return a + b; };
    const auto list = Ints({4});
    BothForms(list, [&](auto source) {
        Calls calls;
        // The body may run again on the same list after the clear at its end, so it first puts the
        // single element back.
        list->SetValue(Seq<int>{4});
        const auto fold = AggregateAsProperty(source, calls.Counting(sum));
        EXPECT_EQ(fold->Value(), 4);
        EXPECT_EQ(*calls, 0) << "one element needs no call";
        // The first element serves as the starting value: 1 + 2, then + 3.
        list->SetValue(Seq<int>{1, 2, 3});
        EXPECT_EQ(fold->Value(), 6);
        list->Clear();
        EXPECT_THROW(fold->Value(), Engine::InvalidOperationError);
    });
}

TEST(Aggregate, FoldWithASeedAndAResultSelector) {
    const auto list = Ints({});
    const auto text = [](std::string acc, int x) { return acc + std::to_string(x); };
    BothForms(list, [&](auto source) {
        list->Clear();
        Calls results;
        // Created inside the body, so the change to # further down does not leak into another run.
        const auto seed = P(std::string(">"));
        EXPECT_EQ(AggregateAsProperty(source, std::string("s"), text)->Value(), "s") << "empty: the seed";
        const auto withResult = AggregateAsProperty(source, seed, text, results.Counting([](const std::string& s) { return s.size(); }));
        EXPECT_EQ(withResult->Value(), 1u);
        EXPECT_EQ(*results, 1) << "called once, also for an empty sequence";
        list->SetValue(Seq<int>{1, 2});
        seed->SetValue("#");
        EXPECT_EQ(AggregateAsProperty(source, seed, text)->Value(), "#12");
        // The property built with the seed > now sees both changes: the fold gives #12, which has
        // three characters.
        EXPECT_EQ(withResult->Value(), 3u);
        // The read of #12 just before went through a different property, so it added no call to
        // this count.
        EXPECT_EQ(*results, 2);
    });
}

TEST(Aggregate, AFixedObjectSeedIsTheSameObjectAtEveryRead) {
    const auto bag = std::make_shared<std::vector<int>>();
    // The step changes the seed object itself and returns it, so the seed does not start out empty
    // at the next read.
    const auto fold = AggregateAsProperty(Seq<int>{1, 2}, bag, [](std::shared_ptr<std::vector<int>> acc, int x) {
        acc->push_back(x);
        return acc;
    });
    // This read leaves 1, 2 in the vector; the next one appends both again.
    EXPECT_EQ(fold->Value(), bag);
    EXPECT_EQ(fold->Value()->size(), 4u) << "the second read adds to the same object";
}

TEST(Aggregate, TheSourceIsReadBeforeTheSeed) {
    std::vector<std::string> reads;
    const auto source = std::make_shared<FuncStateProperty<Seq<int>>>([&] {
        reads.push_back("source");
        return Seq<int>{1};
    });
    const auto seed = std::make_shared<FuncStateProperty<int>>([&] {
        reads.push_back("seed");
        return 10;
    });
    EXPECT_EQ(AggregateAsProperty(source, seed, [](int a, int b) { return a + b; })->Value(), 11);
    // The order is visible to callers whose properties have side effects or can raise: if the
    // source raises, the seed is not reached.
    EXPECT_EQ(reads, (std::vector<std::string>{"source", "seed"}));
}

TEST(Aggregates, ASourcePropertyIsReadAtEveryRead) {
    const auto source = P(Seq<std::int32_t>{1, 2});
    const auto sum = SumAsProperty(source);
    const auto max = MaxAsProperty(source);
    const auto average = AverageAsProperty(source);
    EXPECT_EQ(sum->Value(), 3);
    source->SetValue(Seq<std::int32_t>{10, 20, 30});
    EXPECT_EQ(sum->Value(), 60);
    EXPECT_EQ(max->Value(), 30);
    EXPECT_EQ(average->Value(), 20.0);
    // The property exists but holds a null sequence, which raises a null argument error. A missing
    // property, tested last, raises a null reference error.
    source->SetValue(Seq<std::int32_t>(nullptr));
    EXPECT_THROW(sum->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(SumAsProperty(std::shared_ptr<StateList<std::int32_t>>())->Value(), Engine::NullReferenceError);
}

} // namespace
