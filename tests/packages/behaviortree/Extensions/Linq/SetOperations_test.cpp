/*
 * Checks the properties that combine two sequences, or a sequence and one element, into a new
 * sequence. A table runs the two-sequence operations with fixed sequences and source lists in the
 * four possible pairings, which must give the same result. The separate tests cover what a result
 * list cannot show: when the inputs are read, which of two equal elements survives, how often a
 * selector runs and at which stage an error appears. Two stages matter here: Value() hands out a
 * sequence, and enumerating that sequence does the work per element.
 */
#include "packages/behaviortree/Extensions/Linq/Combination.h"
#include "packages/behaviortree/Extensions/Linq/SetOperations.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;

namespace {

using IntsV = std::vector<int>;

using ListPtr = std::shared_ptr<StateList<int>>;
// A and B are the argument forms. Wrapping the lambdas in std::function gives each pairing a type
// that a table row can store.
template <typename A, typename B>
using Build = std::function<ReadOnlyPropertyPtr<Seq<int>>(A, B)>;

// One operation built four times, once per pairing of argument forms, with a single expected list
// for the four. Rows are filled by position, so the order of the four builders must stay that of
// the lambdas in FORMS.
struct PairCase {
    const char* name;
    IntsV first, second;
    Build<Seq<int>, Seq<int>> fixedFixed;
    Build<Seq<int>, ListPtr> fixedProperty;
    Build<ListPtr, Seq<int>> propertyFixed;
    Build<ListPtr, ListPtr> propertyProperty;
    IntsV expected;
};

// The same call with each argument a fixed source or a source property.
#define FORMS(call)                                                                        \
    [](Seq<int> a, Seq<int> b) -> ReadOnlyPropertyPtr<Seq<int>> { return call; },          \
        [](Seq<int> a, ListPtr b) -> ReadOnlyPropertyPtr<Seq<int>> { return call; },       \
        [](ListPtr a, Seq<int> b) -> ReadOnlyPropertyPtr<Seq<int>> { return call; },       \
        [](ListPtr a, ListPtr b) -> ReadOnlyPropertyPtr<Seq<int>> { return call; }

// One use of FORMS expands to four lambdas and so fills four members; the a and b in its argument
// are the parameters of those lambdas. Union takes 1, 2, 3 from the first list, drops the repeated
// 2, and finds only 4 new in the second. Except removes duplicates even with nothing to exclude,
// {1, 1, 2} giving {1, 2}, while Concat keeps them. Zip adds 1 + 10 and 2 + 20 and leaves 3 out
// for want of a partner.
const PairCase kPairCases[] = {
    {"Union", {1, 2, 2, 3}, {3, 4, 1}, FORMS(UnionAsProperty(a, b)), {1, 2, 3, 4}},
    {"Intersect", {1, 2, 2, 3}, {2, 3, 3, 5}, FORMS(IntersectAsProperty(a, b)), {2, 3}},
    {"IntersectKeepsTheOrderOfFirst", {3, 1, 2}, {1, 2, 3}, FORMS(IntersectAsProperty(a, b)), {3, 1, 2}},
    {"IntersectWithEmptySecond", {1, 2}, {}, FORMS(IntersectAsProperty(a, b)), {}},
    {"Except", {1, 2, 2, 3}, {3}, FORMS(ExceptAsProperty(a, b)), {1, 2}},
    {"ExceptWithEmptySecond", {1, 1, 2}, {}, FORMS(ExceptAsProperty(a, b)), {1, 2}},
    {"Concat", {1, 2}, {2}, FORMS(ConcatAsProperty(a, b)), {1, 2, 2}},
    {"Zip", {1, 2, 3}, {10, 20}, FORMS(ZipAsProperty(a, b, [](int x, int y) { return x + y; })), {11, 22}},
    {"ZipEmptyFirst", {}, {10, 20}, FORMS(ZipAsProperty(a, b, [](int x, int y) { return x + y; })), {}},
};

#undef FORMS

class PairCases : public testing::TestWithParam<PairCase> {};

// The fixed forms get the sequence that Value() returns, the property forms the list itself. The
// text after each check tells which pairing broke.
TEST_P(PairCases, EveryCombinationOfSourceForms) {
    const PairCase& c = GetParam();
    const auto first = Ints(c.first);
    const auto second = Ints(c.second);
    EXPECT_EQ(Read(c.fixedFixed(first->Value(), second->Value())), c.expected) << "fixed, fixed";
    EXPECT_EQ(Read(c.fixedProperty(first->Value(), second)), c.expected) << "fixed, property";
    EXPECT_EQ(Read(c.propertyFixed(first, second->Value())), c.expected) << "property, fixed";
    EXPECT_EQ(Read(c.propertyProperty(first, second)), c.expected) << "property, property";
}

// The row's name becomes part of the test's name, so googletest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Linq, PairCases, testing::ValuesIn(kPairCases),
                         [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold for bytes above 127.
std::string Lowercase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The hash lowercases as the equality does. Elements that compare equal must hash equal, or a hash
// lookup for "A" could miss a stored "a".
const EqualityComparer<std::string>
    kIgnoringCase([](const std::string& a, const std::string& b) { return Lowercase(a) == Lowercase(b); },
                  [](const std::string& s) { return std::hash<std::string>{}(Lowercase(s)); });

using Texts = std::vector<std::string>;

// Under this comparer "A" and "b" of the second list repeat "a" and "B", so the union gains just
// "c" and keeps the first spelling. In the Except line "b" removes "B", and "C" is dropped as a
// repeat of "c".
TEST(SetOperations, TheElementMetFirstIsKept) {
    EXPECT_EQ(Read(UnionAsProperty(Seq<std::string>{"a", "B"}, Seq<std::string>{"A", "b", "c"}, kIgnoringCase)), (Texts{"a", "B", "c"}));
    EXPECT_EQ(Read(IntersectAsProperty(Seq<std::string>{"a", "B"}, Seq<std::string>{"A", "b"}, kIgnoringCase)), (Texts{"a", "B"}));
    EXPECT_EQ(Read(ExceptAsProperty(Seq<std::string>{"a", "B", "c", "C"}, Seq<std::string>{"b"}, kIgnoringCase)), (Texts{"a", "c"}));
    EXPECT_EQ(Read(UnionAsProperty(Seq<std::string>{"a"}, Seq<std::string>{"A"}, nullptr)), (Texts{"a", "A"})) << "missing comparer: default";
}

// A sequence taken from a list still follows that list. The read is made while first holds {1, 2},
// but it is enumerated after 3 was added, so 3 is found in both inputs.
TEST(SetOperations, AnEarlierReadSeesTheFixedListAsItIsNow) {
    const auto first = Ints({1, 2});
    const auto intersect = IntersectAsProperty(first->Value(), Seq<int>{2, 3});
    const Seq<int> read = intersect->Value();
    first->Add(3);
    EXPECT_EQ(Items(read), (IntsV{2, 3}));
    EXPECT_NE(intersect->Value().Source(), read.Source()) << "two reads, two sequences";
}

// Creating the enumerator draws nothing from second. The first Next() then draws its three
// elements, and the result 3 comes first because the order is that of the first sequence.
TEST(SetOperations, IntersectReadsAllOfSecondBeforeItsFirstResult) {
    Calls seconds;
    const Seq<int> counted = CountedView(Seq<int>{1, 2, 3}, seconds);
    SeqEnumerator<int> e = IntersectAsProperty(Seq<int>{3, 1}, counted)->Value().GetEnumerator();
    EXPECT_EQ(*seconds, 0);
    EXPECT_EQ(*e.Next(), 3);
    EXPECT_EQ(*seconds, 3);
}

// With a source list as first argument the result is a collection that has a Count(); with a fixed
// sequence first it is a plain property. The static_asserts hold these return types at compile
// time. The count property is obtained once and still moves from 2 + 1 = 3 to 4 when the source
// grows.
TEST(Combination, ConcatOverASourcePropertyIsACollection) {
    const auto source = Ints({1, 2});
    const auto concat = ConcatAsProperty(source, Seq<int>{2});
    static_assert(std::is_same_v<decltype(concat), const ReadOnlyStateCollectionPtr<int>>);
    static_assert(std::is_same_v<decltype(ConcatAsProperty(Seq<int>{}, source)), ReadOnlyPropertyPtr<Seq<int>>>);
    const auto count = concat->Count();
    EXPECT_EQ(count->Value(), 3);
    source->Add(3);
    EXPECT_EQ(count->Value(), 4);
    EXPECT_EQ(Items(concat->Value()), (IntsV{1, 2, 3, 2}));
}

// Value() alone calls no selector. Enumerating calls it twice, for 1 with "a" and 2 with "b"; the
// 3 has no partner and causes no call.
TEST(Combination, ZipStopsAtTheShorterAndCallsTheSelectorPerResult) {
    Calls calls;
    const auto zip = ZipAsProperty(Seq<int>{1, 2, 3}, Seq<std::string>{"a", "b"},
                                   calls.Counting([](int n, const std::string& s) { return std::to_string(n) + s; }));
    const Seq<std::string> read = zip->Value();
    EXPECT_EQ(*calls, 0);
    EXPECT_EQ(Items(read), (Texts{"1a", "2b"}));
    EXPECT_EQ(*calls, 2);
    EXPECT_TRUE(Items(ZipAsProperty(Seq<int>{}, Seq<int>{1}, calls.Counting([](int a, int b) { return a + b; }))->Value()).empty());
    EXPECT_EQ(*calls, 2) << "never called for an empty first";
}

TEST(Combination, AppendAndPrepend) {
    const auto list = Ints({});
    BothForms(list, [&](auto source) {
        // The body shares one list between its runs, so it starts by emptying what an earlier run
        // left there.
        list->Clear();
        EXPECT_EQ(Read(AppendAsProperty(source, 9)), (IntsV{9}));
        list->SetValue(Seq<int>{1, 2});
        EXPECT_EQ(Read(PrependAsProperty(source, 0)), (IntsV{0, 1, 2}));
        EXPECT_EQ(Read(AppendAsProperty(source, 3)), (IntsV{1, 2, 3}));
    });
}

// The element property is read by Value(), not during enumeration: the sequence read at 5 keeps 5
// after the change, and a new read picks up 6.
TEST(Combination, AnElementPropertyIsHeldByTheSequenceOfItsRead) {
    const auto element = P(5);
    const auto append = AppendAsProperty(Seq<int>{1}, element);
    const Seq<int> read = append->Value();
    element->SetValue(6);
    EXPECT_EQ(Items(read), (IntsV{1, 5}));
    EXPECT_EQ(Read(append), (IntsV{1, 6}));
    EXPECT_EQ(Read(PrependAsProperty(P(Seq<int>{1}), element)), (IntsV{6, 1}));
}

TEST(Combination, MissingSequencesFailTheReadAndElementErrorsTheEnumeration) {
    // This is a property holding a null sequence, which differs from the empty Seq<int>{} used
    // beside it: the empty one is valid input.
    const auto nothing = P(Seq<int>(nullptr));
    EXPECT_THROW(UnionAsProperty(nothing, Seq<int>{})->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(ExceptAsProperty(Seq<int>{}, nothing)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(ConcatAsProperty(nothing, Seq<int>{})->Count()->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(AppendAsProperty(nothing, 1)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(ZipAsProperty(Seq<int>{}, nothing, [](int a, int b) { return a + b; })->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(AppendAsProperty(Seq<int>{}, std::shared_ptr<StateProperty<int>>())->Value(), Engine::NullReferenceError);

    // Hashing everything to 0 makes 1 and 2 collide, so the throwing equality has to be called.
    // The read stands outside EXPECT_THROW because Value() must succeed and the enumeration must
    // fail.
    const EqualityComparer<int> failing([](int, int) -> bool { throw Engine::InvalidCastError("comparer"); }, [](int) { return 0; });
    const Seq<int> read = UnionAsProperty(Seq<int>{1, 2}, Seq<int>{}, failing)->Value();
    EXPECT_THROW(Items(read), Engine::InvalidCastError);
}

} // namespace
