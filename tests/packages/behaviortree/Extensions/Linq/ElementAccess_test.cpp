/*
 * Checks the queries that pick one element, or the position of one, out of a sequence. A query is
 * first built as a property, and its Value() then does the work and reports failures, so the tests
 * build first and assert on the read. Table rows run through one parameterized test twice, over
 * the sequence taken from a list and over the list property itself, and both must give the same
 * outcome. The standalone tests change sources, indexes and keys between reads of one property,
 * count predicate calls, and pin down which error a null or duplicate input raises.
 */
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;

namespace {

// Selects the assertion for a row: a compared value, or one of two error types. An index outside
// the sequence maps to OutOfRange, while a missing or ambiguous element maps to InvalidOperation.
enum class Outcome { Value, OutOfRange, InvalidOperation };

// One row of the table below. The name becomes part of the gtest test name, so it must be unique
// and use just letters, digits and underscores.
struct AccessCase {
    const char* name;
    std::vector<int> items;
    // Builds the property over the source (fixed or property form).
    std::function<ReadOnlyPropertyPtr<int>(std::shared_ptr<StateList<int>>, bool fixed)> build;
    Outcome outcome;
    // Compared only when outcome is Value; rows that expect a throw leave it out and get 0.
    int value = 0;
};

// Adapts one generic lambda to both source forms. The lambda is instantiated once for the sequence
// and once for the list pointer, and the conditional needs a common type for its two results, so a
// row's query must return the same property type for either form.
template <typename Build>
auto Over(Build build) {
    return [build](std::shared_ptr<StateList<int>> list, bool fixed) { return fixed ? build(list->Value()) : build(list); };
}

const auto kEven = [](int x) { return x % 2 == 0; };

// Rows sit on the boundaries. With three items, index 2 is the last valid one and 3, equal to the
// count, fails, while the OrDefault form turns both 3 and -1 into 0. SingleOrDefault replaces only
// the "none" case by 0: {1, 3} has no even number and gives 0, but {2, 4} has two and still
// throws.
const AccessCase kAccessCases[] = {
    {"ElementAtFirst", {10, 20, 30}, Over([](auto s) { return ElementAtAsProperty(s, 0); }), Outcome::Value, 10},
    {"ElementAtLast", {10, 20, 30}, Over([](auto s) { return ElementAtAsProperty(s, 2); }), Outcome::Value, 30},
    {"ElementAtCount", {10, 20, 30}, Over([](auto s) { return ElementAtAsProperty(s, 3); }), Outcome::OutOfRange},
    {"ElementAtMinusOne", {10, 20, 30}, Over([](auto s) { return ElementAtAsProperty(s, -1); }), Outcome::OutOfRange},
    {"ElementAtOrDefaultMinusOne", {10, 20, 30}, Over([](auto s) { return ElementAtOrDefaultAsProperty(s, -1); }), Outcome::Value, 0},
    {"ElementAtOrDefaultPastEnd", {10, 20, 30}, Over([](auto s) { return ElementAtOrDefaultAsProperty(s, 3); }), Outcome::Value, 0},
    {"ElementAtOrDefaultInside", {10, 20, 30}, Over([](auto s) { return ElementAtOrDefaultAsProperty(s, 1); }), Outcome::Value, 20},
    {"FirstOfEmpty", {}, Over([](auto s) { return FirstAsProperty(s); }), Outcome::InvalidOperation},
    {"First", {3, 4, 6}, Over([](auto s) { return FirstAsProperty(s); }), Outcome::Value, 3},
    {"FirstMatch", {3, 4, 6}, Over([](auto s) { return FirstAsProperty(s, kEven); }), Outcome::Value, 4},
    {"FirstNoMatch", {1, 3}, Over([](auto s) { return FirstAsProperty(s, kEven); }), Outcome::InvalidOperation},
    {"FirstOrDefaultOfEmpty", {}, Over([](auto s) { return FirstOrDefaultAsProperty(s); }), Outcome::Value, 0},
    {"FirstOrDefaultNoMatch", {1, 3}, Over([](auto s) { return FirstOrDefaultAsProperty(s, kEven); }), Outcome::Value, 0},
    {"LastOfEmpty", {}, Over([](auto s) { return LastAsProperty(s); }), Outcome::InvalidOperation},
    {"Last", {3, 4, 6, 7}, Over([](auto s) { return LastAsProperty(s); }), Outcome::Value, 7},
    {"LastMatch", {3, 4, 6, 7}, Over([](auto s) { return LastAsProperty(s, kEven); }), Outcome::Value, 6},
    {"LastNoMatch", {1, 3}, Over([](auto s) { return LastAsProperty(s, kEven); }), Outcome::InvalidOperation},
    {"LastOrDefaultNoMatch", {1, 3}, Over([](auto s) { return LastOrDefaultAsProperty(s, kEven); }), Outcome::Value, 0},
    {"SingleOfOne", {5}, Over([](auto s) { return SingleAsProperty(s); }), Outcome::Value, 5},
    {"SingleOfTwo", {5, 6}, Over([](auto s) { return SingleAsProperty(s); }), Outcome::InvalidOperation},
    {"SingleOfEmpty", {}, Over([](auto s) { return SingleAsProperty(s); }), Outcome::InvalidOperation},
    {"SingleMatch", {1, 4, 5}, Over([](auto s) { return SingleAsProperty(s, kEven); }), Outcome::Value, 4},
    {"SingleTwoMatches", {2, 4, 5}, Over([](auto s) { return SingleAsProperty(s, kEven); }), Outcome::InvalidOperation},
    {"SingleOrDefaultOfEmpty", {}, Over([](auto s) { return SingleOrDefaultAsProperty(s); }), Outcome::Value, 0},
    {"SingleOrDefaultOfTwo", {5, 6}, Over([](auto s) { return SingleOrDefaultAsProperty(s); }), Outcome::InvalidOperation},
    {"SingleOrDefaultNoMatch", {1, 3}, Over([](auto s) { return SingleOrDefaultAsProperty(s, kEven); }), Outcome::Value, 0},
    {"SingleOrDefaultTwoMatches", {2, 4}, Over([](auto s) { return SingleOrDefaultAsProperty(s, kEven); }), Outcome::InvalidOperation},
};

// Adds nothing to the gtest base; it exists to carry the AccessCase parameter and name the suite.
class ElementAccessCases : public testing::TestWithParam<AccessCase> {};

TEST_P(ElementAccessCases, FixedSourceAndSourcePropertyAgree) {
    const AccessCase& c = GetParam();
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed source" : "source property");
        // A new list for each pass keeps the two source forms independent of each other.
        const auto list = Ints(c.items);
        const ReadOnlyPropertyPtr<int> property = c.build(list, fixed); // builds without reading
        // The assertions wrap the read alone. An exception from the build step above would escape
        // them and fail the test, so rows that expect an error also show that building the query
        // succeeds.
        switch (c.outcome) {
        case Outcome::Value:
            EXPECT_EQ(property->Value(), c.value);
            break;
        case Outcome::OutOfRange:
            EXPECT_THROW(property->Value(), Engine::ArgumentOutOfRangeError);
            break;
        case Outcome::InvalidOperation:
            EXPECT_THROW(property->Value(), Engine::InvalidOperationError);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Linq, ElementAccessCases, testing::ValuesIn(kAccessCases),
                         [](const testing::TestParamInfo<AccessCase>& info) { return info.param.name; });

// Keeps two properties and changes the list under them, which shows that neither the element nor
// the list size is remembered from an earlier read.
TEST(ElementAccess, EveryReadSeesTheListOfThatMoment) {
    const auto list = Ints({1, 2, 3});
    BothForms(list, [&](auto source) {
        // The body ends with a cleared list, so the three items must be put back before it runs
        // for another source form.
        list->SetValue(Seq<int>{1, 2, 3});
        const auto third = ElementAtAsProperty(source, 2);
        const auto last = LastAsProperty(source);
        EXPECT_EQ(third->Value(), 3);
        // The new list is longer, so the two queries part ways: index 2 now holds 9 while the last
        // element is 10.
        list->SetValue(Seq<int>{7, 8, 9, 10});
        EXPECT_EQ(third->Value(), 9);
        EXPECT_EQ(last->Value(), 10);
        // On an empty list the error type depends on the query: a fixed index is out of range,
        // whereas Last has no element to return.
        list->Clear();
        EXPECT_THROW(third->Value(), Engine::ArgumentOutOfRangeError);
        EXPECT_THROW(last->Value(), Engine::InvalidOperationError);
    });
}

// Here the property holds a plain sequence that is replaced as a whole, not a list edited in
// place. Index 4 fails against three items and succeeds against five, so a failed read does not
// stick to the query.
TEST(ElementAccess, SourcePropertyReplacedBetweenReads) {
    const auto source = P(Seq<int>{1, 2, 3});
    const auto fifth = ElementAtAsProperty(source, 4);
    EXPECT_THROW(fifth->Value(), Engine::ArgumentOutOfRangeError);
    source->SetValue(Seq<int>{1, 2, 3, 4, 5});
    EXPECT_EQ(fifth->Value(), 5);
}

// Both queries share one index property, so a single SetValue moves them together without
// rebuilding either.
TEST(ElementAccess, IndexPropertyIsReadAtEveryRead) {
    const auto list = Ints({10, 20, 30});
    const auto index = P(0);
    const auto element = ElementAtAsProperty(list, index);
    const auto orDefault = ElementAtOrDefaultAsProperty(list, index);
    EXPECT_EQ(element->Value(), 10);
    index->SetValue(2);
    EXPECT_EQ(element->Value(), 30);
    // The same negative index separates the two forms: ElementAt throws, ElementAtOrDefault gives
    // 0.
    index->SetValue(-1);
    EXPECT_THROW(element->Value(), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(orDefault->Value(), 0);
}

TEST(ElementAccess, SteppingSourceWithoutPositionsGivesTheSameElement) {
    // A lazy view has no count and no positions: the operations step through it.
    const auto list = Ints({4, 5, 6});
    const Seq<int> live = list->Value();
    // The lambda holds its own copy of the sequence and is asked for an enumerator whenever the
    // view is stepped through. Each read below has to start at the first element again, so one
    // shared enumerator would not do.
    const Seq<int> lazy = LinqExtensions::Detail::Lazy<int>([live] { return live.GetEnumerator(); });
    EXPECT_EQ(ElementAtAsProperty(lazy, 1)->Value(), 5);
    // Index 3 is one past the last of three elements, so stepping runs out and the default is
    // returned.
    EXPECT_EQ(ElementAtOrDefaultAsProperty(lazy, 3)->Value(), 0);
    EXPECT_EQ(LastAsProperty(lazy)->Value(), 6);
    EXPECT_EQ(SingleOrDefaultAsProperty(Seq<int>{9})->Value(), 9);
    // Stepping finds a second element after 4, which is enough for Single to fail.
    EXPECT_THROW(SingleAsProperty(lazy)->Value(), Engine::InvalidOperationError);
}

TEST(ElementAccess, PredicatesVisitWhatTheOperationNeedsAndRunAgainAtEveryRead) {
    const auto list = Ints({1, 2, 3, 4, 5});
    BothForms(list, [](auto source) {
        // Declared inside the body so that each source form starts counting from zero.
        Calls first, last, single;
        const auto firstEven = FirstAsProperty(source, first.Counting([](int x) { return x % 2 == 0; }));
        const auto lastEven = LastAsProperty(source, last.Counting([](int x) { return x % 2 == 0; }));
        const auto onlyFive = SingleAsProperty(source, single.Counting([](int x) { return x == 5; }));
        EXPECT_EQ(*first + *last + *single, 0) << "nothing runs at build time";

        // Over 1 to 5, First tests 1 and 2 and stops, which makes 2 calls. Last must also test 5
        // after matching 4, because a later match would replace the earlier one, which makes 5
        // calls.
        EXPECT_EQ(firstEven->Value(), 2);
        EXPECT_EQ(*first, 2) << "First stops at the match";
        EXPECT_EQ(lastEven->Value(), 4);
        EXPECT_EQ(*last, 5) << "Last tests every element";
        EXPECT_EQ(onlyFive->Value(), 5);
        EXPECT_EQ(*single, 5) << "Single tests every element";

        // The value is dropped on purpose; the read is made for its calls. It tests 1 and 2 again,
        // so the counter goes from 2 to 4.
        firstEven->Value();
        EXPECT_EQ(*first, 4) << "a second read runs the query again";
    });
}

TEST(ElementAccess, DefaultsOfRecordsAndReferences) {
    // The extra parentheses around the expected Cell are required: the preprocessor splits macro
    // arguments at commas inside braces, but not at commas inside parentheses.
    EXPECT_EQ(FirstOrDefaultAsProperty(Seq<Cell>{})->Value(), (Cell{0, 0}));
    EXPECT_EQ(FirstOrDefaultAsProperty(Seq<Cell>{{2, 3}, {4, 5}}, [](const Cell& c) { return c.X == 4; })->Value(), (Cell{4, 5}));
    // Index 1 is past the end of a one-element sequence, and the default of a shared_ptr is null.
    EXPECT_EQ(ElementAtOrDefaultAsProperty(Seq<std::shared_ptr<int>>{std::make_shared<int>(1)}, 1)->Value(), nullptr);
    EXPECT_EQ(LastOrDefaultAsProperty(Seq<std::string>{})->Value(), "");
}

// Two kinds of absence give two errors. A null sequence, fixed or held by a property, and an empty
// predicate raise ArgumentNullError; a null pointer to the source or index property raises
// NullReferenceError. In each case the query is built without complaint and the read fails.
TEST(ElementAccess, MissingSourcesFailAtTheRead) {
    const auto absent = ElementAtAsProperty(Seq<int>(nullptr), 0); // builds
    EXPECT_THROW(absent->Value(), Engine::ArgumentNullError);
    const auto holdsNothing = FirstOrDefaultAsProperty(P(Seq<int>(nullptr)));
    EXPECT_THROW(holdsNothing->Value(), Engine::ArgumentNullError);
    const auto nullProperty = LastAsProperty(std::shared_ptr<StateList<int>>());
    EXPECT_THROW(nullProperty->Value(), Engine::NullReferenceError);
    const auto nullIndex = ElementAtAsProperty(Ints({1}), std::shared_ptr<StateProperty<int>>());
    EXPECT_THROW(nullIndex->Value(), Engine::NullReferenceError);
    const auto missingPredicate = FirstAsProperty(Ints({1}), std::function<bool(const int&)>());
    EXPECT_THROW(missingPredicate->Value(), Engine::ArgumentNullError);
    // EXPECT_THROW checks just the type, so one more read is caught by hand to compare the
    // message. The check above already establishes that this read throws.
    try {
        missingPredicate->Value();
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(std::string(error.what()), "The query argument 'predicate' is null.") << "names the argument";
    }
}

TEST(ElementAccess, PredicateErrorsLeaveTheReadAndTheNextReadStartsAfresh) {
    const auto list = Ints({1, 2});
    bool fail = true;
    // The flag is captured by reference, so the test can turn the failure off without building a
    // new query.
    const auto first = FirstAsProperty(list, [&fail](int x) {
        if (fail) throw Engine::InvalidCastError("boom");
        return x == 2;
    });
    EXPECT_THROW(first->Value(), Engine::InvalidCastError);
    fail = false;
    // The same property now tests 1, then matches 2; nothing from the aborted read is carried
    // over.
    EXPECT_EQ(first->Value(), 2);
}

// The value 5 stands at positions 0 and 2, and the lower one is reported. A value that is absent
// gives -1 and not an error.
TEST(IndexOf, FindsTheFirstEqualElement) {
    const auto list = Ints({5, 7, 5});
    BothForms(list, [](auto source) {
        EXPECT_EQ(IndexOfAsProperty(source, 5)->Value(), 0);
        EXPECT_EQ(IndexOfAsProperty(source, 7)->Value(), 1);
        EXPECT_EQ(IndexOfAsProperty(source, 9)->Value(), -1);
        const auto element = P(7);
        const auto position = IndexOfAsProperty(source, element);
        EXPECT_EQ(position->Value(), 1);
        // Only the searched value changes here; the kept property picks it up at its next read and
        // goes from 1 to -1.
        element->SetValue(9);
        EXPECT_EQ(position->Value(), -1);
    });
    // Text is compared with case, so "b" does not match "B".
    EXPECT_EQ(IndexOfAsProperty(Seq<std::string>{"a", "B"}, "b")->Value(), -1);
}

TEST(IndexOf, CopiesTheSourceBeforeReadingTheElement) {
    const auto list = Ints({1, 2, 3});
    // The element property empties the list when read: the copy made before still holds 3.
    const auto element = std::make_shared<FuncStateProperty<int>>([list] {
        // If the element were read before the copy was made, the search would run over an empty
        // list and give -1 instead of 2.
        list->Clear();
        return 3;
    });
    EXPECT_EQ(IndexOfAsProperty(list, element)->Value(), 2);
}

using Pair = std::pair<std::string, std::string>;

// Key and value are both strings here, so the type of the searched property cannot tell which one
// is meant. ByKey and ByValue make that choice explicit.
TEST(IndexOf, KeyedCollectionByKeyAndByValue) {
    const auto pairs = List<Pair>({{"a", "x"}, {"b", "y"}});
    const auto key = P(std::string("b"));
    const auto value = P(std::string("y"));
    const auto byKey = IndexOfAsProperty(pairs, ByKey(key));
    const auto byValue = IndexOfAsProperty(pairs, ByValue(value));
    EXPECT_EQ(byKey->Value(), 1);
    EXPECT_EQ(byValue->Value(), 1);
    key->SetValue("c");
    EXPECT_EQ(byKey->Value(), -1);
    value->SetValue("x");
    EXPECT_EQ(byValue->Value(), 0);

    // With a value type other than text the property's type picks the search.
    const auto scores = List<std::pair<std::string, int>>({{"a", 3}, {"b", 4}});
    // An int property can only mean the value, and 4 belongs to the second pair. On the next line
    // a string property means the key, and "a" belongs to the first.
    EXPECT_EQ(IndexOfAsProperty(scores, P(4))->Value(), 1);
    EXPECT_EQ(IndexOfAsProperty(scores, P(std::string("a")))->Value(), 0);
    // A whole pair compares as a pair.
    EXPECT_EQ(IndexOfAsProperty(scores, std::pair<std::string, int>("b", 3))->Value(), -1);
}

TEST(IndexOf, KeyedCollectionWithADuplicateKeyFailsEveryRead) {
    const auto pairs = List<Pair>({{"a", "x"}, {"a", "y"}});
    const auto key = P(std::string("zzz"));
    int keyReads = 0;
    // Wraps the key property to count its reads, which makes the order of work inside the query
    // observable.
    const auto countingKey = std::make_shared<FuncStateProperty<std::string>>([&] {
        ++keyReads;
        return key->Value();
    });
    const auto byKey = IndexOfAsProperty(pairs, ByKey(countingKey));
    EXPECT_THROW(byKey->Value(), Engine::DuplicateKeyError);
    // Reading again must fail in the same way, so the first failure leaves no partly built map
    // behind that a later read could use.
    EXPECT_THROW(byKey->Value(), Engine::DuplicateKeyError);
    EXPECT_EQ(keyReads, 0) << "the map is built before the key is read";
    // A search by value fails as well, although it never compares keys: the duplicate key makes
    // the whole collection invalid.
    EXPECT_THROW(IndexOfAsProperty(pairs, ByValue(P(std::string("y"))))->Value(), Engine::DuplicateKeyError);
    // Once the keys are unique, the property that failed before works: the key "zzz" is now read
    // and found at position 1.
    pairs->SetValue(Seq<Pair>{{"a", "x"}, {"zzz", "y"}});
    EXPECT_EQ(byKey->Value(), 1);
}

} // namespace
