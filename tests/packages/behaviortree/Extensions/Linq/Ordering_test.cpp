/*
 * Checks the sorting builders, Reverse and AsEnumerable, and the builders that copy a source into
 * a container. Reading an ordering computes no keys: each enumeration computes them anew and sorts
 * the source as it then stands. ThenBy takes an ordered source and adds a further key without
 * changing the original. ToList, ToArray and ToHashSet go through the source at every read and
 * return an independent container, so errors thrown by elements come out of the read.
 */
#include "packages/behaviortree/Extensions/Linq/Materialisation.h"
#include "packages/behaviortree/Extensions/Linq/Ordering.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Filtering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;

namespace {

using Row = std::pair<std::string, int>;
using Rows = std::vector<Row>;

const auto kNumber = [](const Row& r) { return r.second; };
const auto kLetter = [](const Row& r) { return r.first; };

TEST(Ordering, StableInBothDirections) {
    const auto rows = List<Row>({{"b", 2}, {"a", 1}, {"c", 2}});
    BothForms(rows, [](auto source) {
        EXPECT_EQ(Read(OrderByAsProperty(source, kNumber)), (Rows{{"a", 1}, {"b", 2}, {"c", 2}}));
        // Descending is not the ascending result reversed: that would put c ahead of b, while
        // equal keys must keep their source order in both directions.
        EXPECT_EQ(Read(OrderByDescendingAsProperty(source, kNumber)), (Rows{{"b", 2}, {"c", 2}, {"a", 1}})) << "b stays ahead of c";
    });
}

TEST(Ordering, StableOverManyEqualKeys) {
    std::vector<std::pair<int, int>> items;
    // The second member records the source position, so within one key it must strictly rise. Keys
    // cycle through 0, 1 and 2, giving runs of 67, 67 and 66 equal keys.
    for (int i = 0; i < 200; ++i) items.emplace_back(i % 3, i);
    const auto byKey = OrderByDescendingAsProperty(Seq<std::pair<int, int>>(items), [](const auto& p) { return p.first; });
    const auto sorted = Items(byKey->Value());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        ASSERT_GE(sorted[i - 1].first, sorted[i].first);
        if (sorted[i - 1].first == sorted[i].first) {
            ASSERT_LT(sorted[i - 1].second, sorted[i].second) << "source order among equal keys";
        }
    }
}

// Comparers that are no order at all; sorting by them must keep every element once.
struct HostileComparer {
    const char* name;
    std::function<int(const int&, const int&)> compare;
};

// Comparers like these make std::sort undefined behaviour, so the ordering code has to tolerate
// answers that contradict each other.
std::vector<HostileComparer> HostileComparers() {
    // Shared so that copies of the std::function advance one generator. The fixed seed keeps the
    // run repeatable.
    auto random = std::make_shared<std::mt19937>(7);
    return {
        {"always less", [](const int&, const int&) { return -1; }},
        {"always greater", [](const int&, const int&) { return 1; }},
        {"coin flips", [random](const int&, const int&) { return static_cast<int>((*random)() % 3) - 1; }},
        {"everything equal", [](const int&, const int&) { return 0; }},
    };
}

TEST(Ordering, AComparerThatIsNoOrderStillYieldsEveryElementOnce) {
    std::vector<int> items(100);
    std::iota(items.begin(), items.end(), 0);
    // Source order must differ from sorted order, or the "everything equal" case could not tell a
    // stable result from a sorted one.
    std::shuffle(items.begin(), items.end(), std::mt19937(3));
    std::vector<int> expected = items;
    std::sort(expected.begin(), expected.end());
    const auto self = [](int x) { return x; };
    for (const HostileComparer& c : HostileComparers()) {
        SCOPED_TRACE(c.name);
        const Comparer<int> comparer(c.compare);
        // Covers one ascending key, one descending key, and a chain in which both levels use the
        // same bad comparer.
        const std::vector<std::vector<int>> reads = {
            Items(OrderByAsProperty(Seq<int>(items), self, comparer)->Value().AsSeq()),
            Items(OrderByDescendingAsProperty(Seq<int>(items), self, comparer)->Value()),
            Items(ThenByAsProperty(OrderByAsProperty(Seq<int>(items), self, comparer), self, comparer)->Value().AsSeq()),
        };
        // Taken by value because the copy is sorted below.
        for (std::vector<int> read : reads) {
            // Only this comparer is consistent, so it is the only one whose exact order can be
            // checked.
            if (std::string(c.name) == "everything equal") {
                EXPECT_EQ(read, items) << "all equal: source order";
            }
            // Sorting removes the unpredictable order, leaving the question of whether each number
            // from 0 to 99 is present exactly once.
            std::sort(read.begin(), read.end());
            EXPECT_EQ(read, expected);
        }
    }
}

TEST(Ordering, ThenByExtendsIntoANewOrderedSequence) {
    const auto rows = List<Row>({{"c", 2}, {"a", 1}, {"b", 2}});
    BothForms(rows, [](auto source) {
        const auto ascending = OrderByAsProperty(source, kNumber);
        // c and b tie on 2 and the source has c first, so only the second key can bring b forward.
        EXPECT_EQ(Read(ThenByAsProperty(ascending, kLetter)), (Rows{{"a", 1}, {"b", 2}, {"c", 2}}));
        EXPECT_EQ(Read(ThenByDescendingAsProperty(ascending, kLetter)), (Rows{{"a", 1}, {"c", 2}, {"b", 2}}));

        // A fixed ordered source: the captured one is extended at every read and stays as it was.
        const OrderedSeq<Row> captured = ascending->Value();
        const auto thenBy = ThenByAsProperty(captured, kLetter);
        EXPECT_EQ(Read(thenBy), (Rows{{"a", 1}, {"b", 2}, {"c", 2}}));
        // Extending the captured sequence must not alter it: c still precedes b here, in source
        // order.
        EXPECT_EQ(Items(captured.AsSeq()), (Rows{{"a", 1}, {"c", 2}, {"b", 2}})) << "the earlier ordered sequence keeps its own order";
        // Two reads give two separate sequence objects, so no ordered result is shared between
        // readers.
        EXPECT_NE(thenBy->Value().AsSeq().Source(), thenBy->Value().AsSeq().Source());
    });
}

TEST(Ordering, KeysAreComputedOncePerElementPerEnumerationAndNotAtTheRead) {
    const auto rows = List<Row>({{"b", 2}, {"a", 1}, {"c", 3}});
    Calls keys;
    const auto ordered = OrderByDescendingAsProperty(rows, keys.Counting(kNumber));
    const Seq<Row> read = ordered->Value();
    EXPECT_EQ(*keys, 0) << "no key at the read";
    EXPECT_EQ(Items(read).front().first, "c");
    // One call per element, although sorting may compare an element several times: the keys are
    // stored for the length of the enumeration.
    EXPECT_EQ(*keys, 3);
    rows->Add({"d", 9});
    EXPECT_EQ(Items(read).front().first, "d") << "the second enumeration sees the list's new element";
    // The second enumeration computes all four keys again, 3 + 4 = 7; nothing is kept from the
    // first.
    EXPECT_EQ(*keys, 7);

    Calls first, second;
    const auto chained = ThenByAsProperty(OrderByAsProperty(rows, first.Counting(kNumber)), second.Counting(kLetter));
    Read(chained);
    EXPECT_EQ(*first, 4);
    // The second key is computed for all four rows even though the numbers 2, 1, 3 and 9 have no
    // ties.
    EXPECT_EQ(*second, 4);
}

TEST(Ordering, FirstOrDefaultOverADescendingOrder) {
    // The leaderboard's use: the best row that meets a condition.
    const auto rows = List<Row>({{"x", 5}, {"y", 9}, {"z", 7}});
    // The descending order is y 9, z 7, x 5. The 9 fails the condition, so z is the first match;
    // the later w 8 then sorts ahead of z.
    const auto best = FirstOrDefaultAsProperty(OrderByDescendingAsProperty(rows, kNumber), [](const Row& r) { return r.second < 9; });
    EXPECT_EQ(best->Value(), (Row{"z", 7}));
    rows->Add({"w", 8});
    EXPECT_EQ(best->Value(), (Row{"w", 8}));
}

TEST(Ordering, ComparersAndKeysWithoutAnOrder) {
    // Swapping the operands turns the comparison round, so an ascending sort gives c, b, a.
    const Comparer<std::string> reverse([](const std::string& a, const std::string& b) { return b.compare(a); });
    EXPECT_EQ(Read(OrderByAsProperty(Seq<std::string>{"a", "c", "b"}, [](const std::string& s) { return s; }, reverse)),
              (std::vector<std::string>{"c", "b", "a"}));

    // Equality alone gives no way to rank two keys, so sorting without a comparer has to fail, but
    // only once a comparison is needed.
    struct NoOrder {
        int v = 0;
        bool operator==(const NoOrder&) const = default;
    };
    const auto unordered = OrderByAsProperty(Seq<int>{2, 1}, [](int x) { return NoOrder{x}; });
    const Seq<int> read = unordered->Value(); // the read itself computes no key
    EXPECT_THROW(Items(read), Engine::ArgumentError);
    EXPECT_EQ(Read(OrderByAsProperty(Seq<int>{1}, [](int x) { return NoOrder{x}; })), (std::vector<int>{1})) << "one element needs no comparison";
}

TEST(Ordering, ReverseAndAsEnumerable) {
    const auto list = Ints({1, 2, 3});
    BothForms(list, [&](auto source) {
        EXPECT_EQ(Read(ReverseAsProperty(source)), (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(ElementAtAsProperty(ReverseAsProperty(source), 0)->Value(), 3);
        // Compares the underlying objects: the sequence is passed through, not wrapped or copied.
        EXPECT_EQ(AsEnumerableAsProperty(source)->Value().Source(), list->Value().Source()) << "the source itself";
    });
    EXPECT_TRUE(Items(ReverseAsProperty(Seq<int>{})->Value()).empty());

    const auto nothing = P(Seq<int>(nullptr));
    // AsEnumerable does no work on the source, so a null one is no error here, while Reverse
    // rejects it at the read.
    EXPECT_TRUE(AsEnumerableAsProperty(nothing)->Value().IsNull()) << "passes the missing source on";
    EXPECT_THROW(ReverseAsProperty(nothing)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(OrderByAsProperty(nothing, [](int x) { return x; })->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(ThenByAsProperty(OrderedSeq<int>(nullptr), [](int x) { return x; })->Value(), Engine::ArgumentNullError);
    // Calling an empty std::function would throw std::bad_function_call; the read reports it as a
    // missing argument before any key is computed.
    EXPECT_THROW(OrderByAsProperty(Seq<int>{1}, std::function<int(const int&)>())->Value(), Engine::ArgumentNullError);
}

TEST(Materialisation, EveryReadBuildsANewCollection) {
    const auto list = Ints({1, 2});
    BothForms(list, [&](auto source) {
        const auto toList = ToListAsProperty(source);
        std::vector<int> first = toList->Value();
        // Changes only the caller's copy; the next read builds its list from the source again.
        first.push_back(3);
        EXPECT_EQ(toList->Value(), (std::vector<int>{1, 2})) << "changing one list changes neither the next nor the source";
        EXPECT_EQ(Items(list->Value()), (std::vector<int>{1, 2}));
        EXPECT_EQ(ToArrayAsProperty(source)->Value(), (std::vector<int>{1, 2}));
    });
    EXPECT_TRUE(ToArrayAsProperty(Seq<int>{})->Value().empty());
    EXPECT_THROW(ToListAsProperty(Seq<int>(nullptr))->Value(), Engine::ArgumentNullError);
}

TEST(Materialisation, HashSetKeepsTheFirstOfEqualElements) {
    EXPECT_EQ(ToHashSetAsProperty(Seq<std::string>{"a", "b", "a"})->Value().size(), 2u);
    // Hashing by length is coarse but valid: strings equal under this comparer have the same
    // length, so equal elements hash alike.
    const EqualityComparer<std::string> ignoreCase(
        [](const std::string& a, const std::string& b) {
            // The size check must come first, because this form of std::equal reads as many
            // characters from b as a has.
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
        },
        [](const std::string& s) { return s.size(); });
    const auto set = ToHashSetAsProperty(Seq<std::string>{"A", "a"}, ignoreCase)->Value();
    ASSERT_EQ(set.size(), 1u);
    // The later "a" is dropped as a duplicate and does not replace the stored "A".
    EXPECT_EQ(*set.begin(), "A");
}

TEST(Materialisation, MaterialisingReadsSurfaceElementErrorsAtTheRead) {
    // Where is lazy, so the throw waits until something reaches the 2. ToList walks the whole
    // source inside Value(), and the error appears there.
    const auto failing = WhereAsProperty(Seq<int>{1, 2}, [](int x) -> bool {
        if (x == 2) throw Engine::FormatError("bad");
        return true;
    });
    const auto toList = ToListAsProperty(failing);
    EXPECT_THROW(toList->Value(), Engine::FormatError);
}

} // namespace
