/*
 * Checks the queries that turn one sequence into another: filtering, projecting, skipping, taking
 * and casting. They work in three stages, and the tests place each effect in one of them: building
 * gives a property, Value() gives a sequence, and Items() enumerates that sequence into a vector.
 * Null arguments must surface at Value(), whereas element functions run, and may throw, only
 * during enumeration. Table rows compare results for both source forms, and the standalone tests
 * look at call counts, result types and what a sequence still sees after its source changes.
 */
#include "packages/behaviortree/Extensions/Linq/Filtering.h"
#include "packages/behaviortree/Extensions/Linq/Partitioning.h"
#include "packages/behaviortree/Extensions/Linq/Projection.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;

namespace {

using Texts = std::vector<std::string>;

// One row of the table below. There is no error outcome, so a row must succeed, and expected is
// compared element by element in order.
struct SequenceCase {
    const char* name;
    Texts items;
    // Builds the query over the source and reads it once.
    std::function<Seq<std::string>(std::shared_ptr<StateList<std::string>>, bool fixed)> read;
    Texts expected;
};

// Reads the query inside the wrapper because the property type can differ between the two source
// forms, as it does for Take, whereas both reads convert to Seq<std::string>. The property is a
// temporary that is gone when the wrapper returns, so the returned sequence must work without it.
template <typename Build>
auto SequenceOver(Build build) {
    return [build](std::shared_ptr<StateList<std::string>> list, bool fixed) -> Seq<std::string> {
        return fixed ? Seq<std::string>(build(list->Value())->Value()) : Seq<std::string>(build(list)->Value());
    };
}

const auto kBelowC = [](const std::string& s) { return s < "c"; };

// Counts out of range are clamped and do not fail: skipping -2 keeps everything, taking -2 gives
// nothing, and taking 10 of 3 gives all 3. SkipWhile over a, d, a keeps the final "a", since its
// predicate only decides where the output starts. Distinct keeps first occurrences in source
// order.
const SequenceCase kSequenceCases[] = {
    {"Where", {"a", "c", "b", "d"}, SequenceOver([](auto s) { return WhereAsProperty(s, kBelowC); }), {"a", "b"}},
    {"WhereIndexedKeepsOddPositions", {"a", "b", "c", "d"},
     SequenceOver([](auto s) { return WhereAsProperty(s, [](const std::string&, int i) { return i % 2 == 1; }); }),
     {"b", "d"}},
    {"SelectIndexed", {"a", "b"}, SequenceOver([](auto s) { return SelectAsProperty(s, [](const std::string& e, int i) { return e + std::to_string(i); }); }),
     {"a0", "b1"}},
    {"SelectManySkipsEmptyInners", {"ab", "", "c"},
     SequenceOver([](auto s) {
         return SelectManyAsProperty(s, [](const std::string& e) {
             Texts letters;
             // Makes a string of one character c. "ab" thus yields "a" and "b", while an empty
             // string yields an empty vector that adds nothing to the output.
             for (char c : e) letters.emplace_back(1, c);
             return letters;
         });
     }),
     {"a", "b", "c"}},
    {"SelectManyWithAResultSelector", {"ab", "c"},
     SequenceOver([](auto s) {
         // The index decides the number of inner elements: "ab" at 0 yields one copy and "c" at 1
         // yields two, so three results come out. The second function then joins each inner
         // element with its outer one.
         return SelectManyAsProperty(
             s, [](const std::string& e, int i) { return Texts(static_cast<std::size_t>(i + 1), e); },
             [](const std::string& outer, const std::string& inner) { return outer + ":" + inner; });
     }),
     {"ab:ab", "c:c", "c:c"}},
    {"Distinct", {"b", "a", "b", "c", "a"}, SequenceOver([](auto s) { return DistinctAsProperty(s); }),
     {"b", "a", "c"}},
    {"Skip", {"a", "b", "c"}, SequenceOver([](auto s) { return SkipAsProperty(s, 2); }), {"c"}},
    {"SkipNegative", {"a", "b", "c"}, SequenceOver([](auto s) { return SkipAsProperty(s, -2); }), {"a", "b", "c"}},
    {"SkipPastTheEnd", {"a", "b", "c"}, SequenceOver([](auto s) { return SkipAsProperty(s, 3); }), {}},
    {"SkipLastOne", {"a", "b", "c"}, SequenceOver([](auto s) { return SkipLastAsProperty(s, 1); }), {"a", "b"}},
    {"SkipLastZero", {"a", "b", "c"}, SequenceOver([](auto s) { return SkipLastAsProperty(s, 0); }), {"a", "b", "c"}},
    {"SkipLastAll", {"a", "b", "c"}, SequenceOver([](auto s) { return SkipLastAsProperty(s, 5); }), {}},
    {"SkipWhile", {"a", "d", "a"}, SequenceOver([](auto s) { return SkipWhileAsProperty(s, kBelowC); }), {"d", "a"}},
    {"SkipWhileIndexed", {"a", "b", "c"}, SequenceOver([](auto s) { return SkipWhileAsProperty(s, [](const std::string&, int i) { return i < 1; }); }),
     {"b", "c"}},
    {"Take", {"a", "b", "c"}, SequenceOver([](auto s) { return TakeAsProperty(s, 2); }), {"a", "b"}},
    {"TakeNegative", {"a", "b", "c"}, SequenceOver([](auto s) { return TakeAsProperty(s, -2); }), {}},
    {"TakeMoreThanThere", {"a", "b", "c"}, SequenceOver([](auto s) { return TakeAsProperty(s, 10); }), {"a", "b", "c"}},
    {"TakeLast", {"a", "b", "c"}, SequenceOver([](auto s) { return TakeLastAsProperty(s, 2); }), {"b", "c"}},
    {"TakeLastMoreThanThere", {"a", "b", "c"}, SequenceOver([](auto s) { return TakeLastAsProperty(s, 10); }),
     {"a", "b", "c"}},
    {"TakeLastZero", {"a", "b", "c"}, SequenceOver([](auto s) { return TakeLastAsProperty(s, 0); }), {}},
    {"TakeWhile", {"a", "d", "a"}, SequenceOver([](auto s) { return TakeWhileAsProperty(s, kBelowC); }), {"a"}},
    {"TakeWhileIndexed", {"a", "b", "c"}, SequenceOver([](auto s) { return TakeWhileAsProperty(s, [](const std::string&, int i) { return i < 2; }); }),
     {"a", "b"}},
    {"Cast", {"a", "b"}, SequenceOver([](auto s) { return CastAsProperty(s); }), {"a", "b"}},
};

// Carries the SequenceCase parameter and names the suite; it needs no setup.
class SequenceCases : public testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceCases, FixedSourceAndSourcePropertyAgree) {
    const SequenceCase& c = GetParam();
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed source" : "source property");
        // The list is a temporary and the query's property is gone too, so from here on the
        // sequence alone has to keep its source usable.
        const Seq<std::string> read = c.read(List<std::string>(c.items), fixed);
        EXPECT_EQ(Items(read), c.expected);
        EXPECT_EQ(Items(read), c.expected) << "a second enumeration yields the same";
    }
}

INSTANTIATE_TEST_SUITE_P(Linq, SequenceCases, testing::ValuesIn(kSequenceCases),
                         [](const testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

// Separates reading from enumerating. With four elements, the counter stays at 0 after the read,
// reaches 4 after the first enumeration and 8 after the second.
TEST(Filtering, PredicatesRunAtEnumerationAndAgainAtEveryEnumeration) {
    const auto list = Ints({1, 2, 3, 4});
    BothForms(list, [](auto source) {
        Calls calls;
        const auto evens = WhereAsProperty(source, calls.Counting([](int x) { return x % 2 == 0; }));
        const Seq<int> read = evens->Value();
        EXPECT_EQ(*calls, 0) << "no work at the read";
        EXPECT_EQ(Items(read), (std::vector<int>{2, 4}));
        EXPECT_EQ(*calls, 4);
        EXPECT_EQ(Items(read), (std::vector<int>{2, 4}));
        EXPECT_EQ(*calls, 8) << "nothing cached between enumerations";
        EXPECT_NE(evens->Value().Source(), read.Source()) << "every read is a new query";
    });
}

// Value() is taken from the list once, when the query is built, yet the sequence is a live view of
// that list. The 4 added afterwards shows up as 8 even in the sequence that was read before the
// change.
TEST(Filtering, AnEarlierReadSeesTheFixedListAsItIsNow) {
    const auto list = Ints({1, 2, 3});
    const auto doubled = SelectAsProperty(list->Value(), [](int x) { return x * 2; });
    const Seq<int> read = doubled->Value();
    list->Add(4);
    EXPECT_EQ(Items(read), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(Items(doubled->Value()), (std::vector<int>{2, 4, 6, 8}));
}

// The counters show where testing ends. SkipWhile tests 1 and 5, then passes the rest through
// untested; TakeWhile tests the same two and stops at the failure. Both make 2 calls for three
// elements.
TEST(Filtering, SkipWhileStopsTestingAfterTheFirstFailure) {
    Calls calls;
    const auto rest = SkipWhileAsProperty(Seq<int>{1, 5, 1}, calls.Counting([](int x) { return x < 3; }));
    EXPECT_EQ(Items(rest->Value()), (std::vector<int>{5, 1}));
    EXPECT_EQ(*calls, 2) << "the final 1 is not tested";
    Calls takeCalls;
    const auto head = TakeWhileAsProperty(Seq<int>{1, 5, 1}, takeCalls.Counting([](int x) { return x < 3; }));
    EXPECT_EQ(Items(head->Value()), (std::vector<int>{1}));
    EXPECT_EQ(*takeCalls, 2);
}

TEST(Filtering, TakeDoesNotPullPastItsLastElement) {
    Calls calls;
    const auto list = Ints({1, 2, 3});
    // Take has no function of its own to count, so the identity projection beneath it counts the
    // elements pulled. Fetching a third one merely to find the end would make it 3.
    const auto firstTwo = TakeAsProperty(SelectAsProperty(list, calls.Counting([](int x) { return x; })), 2);
    EXPECT_EQ(Items(firstTwo->Value()), (std::vector<int>{1, 2}));
    EXPECT_EQ(*calls, 2);
}

TEST(Filtering, TakeOverASourcePropertyIsACollectionWhoseCountRerunsTheQuery) {
    const auto source = P(Seq<int>{1, 2, 3, 4, 5});
    const auto count = P(3);
    const auto take = TakeAsProperty(source, count);
    // The const belongs to the local variable, and decltype of a name includes it. The assertions
    // below inspect call expressions, which are not evaluated, and so compare types without const.
    static_assert(std::is_same_v<decltype(take), const ReadOnlyStateCollectionPtr<int>>);
    // The result type depends on the source form: Take over a fixed sequence is a plain property
    // of a sequence and has no Count() of its own, unlike Take over a source property.
    static_assert(std::is_same_v<decltype(TakeAsProperty(Seq<int>{}, 1)), ReadOnlyPropertyPtr<Seq<int>>>);
    static_assert(std::is_same_v<decltype(TakeLastAsProperty(source, 1)), ReadOnlyStateCollectionPtr<int>>);
    // TakeWhile gives a collection for a fixed sequence with a one-argument predicate, but a plain
    // property for a source property with an indexed one. Callers see these types, so a changed
    // overload should fail here at compile time.
    static_assert(std::is_same_v<decltype(TakeWhileAsProperty(Seq<int>{}, [](int) { return true; })), ReadOnlyStateCollectionPtr<int>>);
    static_assert(std::is_same_v<decltype(TakeWhileAsProperty(source, [](int, int) { return true; })), ReadOnlyPropertyPtr<Seq<int>>>);

    // The count property is obtained once and then follows both inputs: 3 of 5 gives 3, a limit of
    // 7 is capped at the 5 present, and a one-element source gives 1.
    const auto size = take->Count();
    EXPECT_EQ(size->Value(), 3);
    count->SetValue(7);
    EXPECT_EQ(size->Value(), 5);
    source->SetValue(Seq<int>{9});
    EXPECT_EQ(size->Value(), 1);
    EXPECT_EQ(Items(take->Value()), (std::vector<int>{9}));
}

// A read fixes which sequence and which count it uses. Replacing the property's value leaves it at
// the first two of 1, 2, 3, unlike an edit inside a list, which an earlier read does see.
TEST(Filtering, AReadHoldsTheSequenceAndCountOfThatRead) {
    const auto source = P(Seq<int>{1, 2, 3});
    const auto count = P(2);
    const Seq<int> read = TakeAsProperty(source, count)->Value();
    source->SetValue(Seq<int>{7, 8, 9});
    count->SetValue(1);
    EXPECT_EQ(Items(read), (std::vector<int>{1, 2}));
}

// The virtual destructor makes the type polymorphic, which a dynamic cast from Shape down to
// Circle requires.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(Filtering, OfTypeKeepsElementsOfTheWantedType) {
    // The strings are wrapped explicitly because std::any keeps the exact type it is given: a bare
    // literal would be stored as a const char pointer, not as std::string. The empty any matches
    // neither of the requested types.
    const Seq<std::any> mixed{std::any(std::string("a")), std::any(1), std::any(), std::any(std::string("b"))};
    EXPECT_EQ(Items(OfTypeAsProperty<std::string>(mixed)->Value()), (Texts{"a", "b"}));
    EXPECT_EQ(Items(OfTypeAsProperty<int>(P(mixed))->Value()), (std::vector<int>{1}));

    const auto circle = std::make_shared<Circle>();
    const Seq<std::shared_ptr<Shape>> shapes{circle, std::make_shared<Square>(), nullptr};
    const auto circles = Items(OfTypeAsProperty<std::shared_ptr<Circle>>(shapes)->Value());
    // Ends the test on a wrong size, so that the index below cannot reach into an empty vector.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0], circle);
    // The null pointer already has the requested static type and is still dropped, which leaves 2
    // of 3.
    EXPECT_EQ(Items(OfTypeAsProperty<std::shared_ptr<Shape>>(shapes)->Value()).size(), 2u) << "nulls are dropped";
}

// Compares the identity of the underlying sequence, not its contents: a cast to the same element
// type must not put a wrapper around it.
TEST(Filtering, CastReturnsTheSourceSequenceItself) {
    const auto list = Ints({1});
    EXPECT_EQ(CastAsProperty(list)->Value().Source(), list->Value().Source());
}

// No sequence is enumerated here, so the checks must happen in Value() itself, including the one
// reached through Count(). The last case differs because the pointer to the count property is
// null, which gives NullReferenceError.
TEST(Filtering, AMissingSourceFailsTheReadEvenWhenNothingEnumerates) {
    const auto source = P(Seq<int>(nullptr));
    EXPECT_THROW(WhereAsProperty(source, [](int) { return true; })->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(SelectAsProperty(source, [](int x) { return x; })->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(TakeAsProperty(source, 1)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(TakeAsProperty(source, 1)->Count()->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(SkipLastAsProperty(Seq<int>(nullptr), 1)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(CastAsProperty(source)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(WhereAsProperty(Ints({1}), std::function<bool(const int&)>())->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(SkipAsProperty(Ints({1}), std::shared_ptr<StateProperty<int>>())->Value(), Engine::NullReferenceError);
}

TEST(Filtering, ElementFunctionErrorsSurfaceDuringEnumeration) {
    const auto list = Ints({1, 2});
    const auto failing = SelectAsProperty(list, [](int x) -> int {
        if (x == 2) throw Engine::FormatError("bad element");
        return x;
    });
    const Seq<int> read = failing->Value(); // the read itself succeeds
    // The first element passes and the second throws, so the error comes out of the enumeration,
    // with no partial result returned.
    EXPECT_THROW(Items(read), Engine::FormatError);
    // Removes the failing element from the list that the earlier sequence still refers to, so that
    // same sequence can now be enumerated to its end.
    list->SetValue(Seq<int>{1});
    EXPECT_EQ(Items(read), (std::vector<int>{1})) << "the next enumeration starts afresh";
}

} // namespace
