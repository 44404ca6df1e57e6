/*
 * Checks the helpers for plain sequences: index searches, extremes by key, swapping, removal from
 * a map and iteration. Besides results, the tests count how often a callback runs, because
 * callbacks may have side effects. Bad indexes and extremes of an empty sequence raise, while
 * searches without a match return -1.
 */
#include "game/Sources/Runtime/System/Collections/CollectionsExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace Client::Runtime {
namespace {

using namespace CollectionsExtensions;

// The name tells elements with equal keys apart, so a test can see which one was chosen.
struct Keyed {
    int key;
    std::string name;
};

TEST(CollectionsExtensions, IndexQueries) {
    const std::vector<int> values = {4, 7, 7, 2};
    const std::vector<int> empty;
    EXPECT_EQ(FindIndex(values, 7), 1);
    EXPECT_EQ(FindIndex(values, 9), -1);
    EXPECT_EQ(FindIndex(values, [](int v) { return v < 5; }), 0);
    EXPECT_EQ(FindLastIndex(values, [](int v) { return v == 7; }), 2);
    EXPECT_EQ(FindLastIndex(empty, [](int) { return true; }), -1);

    const std::vector<bool> flags = {true, true, false, true};
    // Counts the leading elements for which the predicate holds and stops at the first that fails.
    // The true at index 3 comes after that and is not counted.
    EXPECT_EQ(CountUntil(flags, [](bool b) { return b; }), 2);
    EXPECT_EQ(CountUntil(empty, [](int) { return true; }), 0);

    // FindIndex stops at its first match, FindLastIndex always reaches the end.
    int calls = 0;
    FindIndex(values, [&](int v) { return ++calls, v == 7; });
    EXPECT_EQ(calls, 2);
    calls = 0;
    // The only match is at index 0, yet all four elements are visited.
    FindLastIndex(values, [&](int v) { return ++calls, v == 4; });
    EXPECT_EQ(calls, 4);
}

// The properties are made while the list is empty, so a result stored at that time would stay -1.
// After adding 11, 3 and 12 they find indexes 0 and 2.
TEST(CollectionsExtensions, IndexPropertiesReadTheSequenceAnew) {
    auto list = std::make_shared<BehaviorTree::StateList<int>>();
    const auto first = FindIndexAsProperty(list->Value(), [](int v) { return v > 10; });
    const auto last = FindLastIndexAsProperty(list->Value(), [](int v) { return v > 10; });
    EXPECT_EQ(first->Value(), -1);
    list->Add(11);
    list->Add(3);
    list->Add(12);
    EXPECT_EQ(first->Value(), 0);
    EXPECT_EQ(last->Value(), 2);
}

TEST(CollectionsExtensions, ExtremesTakeTheLaterElementOnEqualKeys) {
    const std::vector<Keyed> forMax = {{2, "a"}, {5, "b"}, {5, "c"}, {1, "d"}};
    const std::vector<Keyed> forMin = {{1, "a"}, {3, "b"}, {1, "c"}};
    int keyReads = 0;
    const auto key = [&](const Keyed& k) { return ++keyReads, k.key; };
    EXPECT_EQ(MaxItem(forMax, key).name, "c");
    // Four elements need three comparisons, and two reads in each make six. An expensive key
    // function pays for this.
    EXPECT_EQ(keyReads, 6) << "the key is read twice per comparison";
    EXPECT_EQ(MinItem(forMin, key).name, "c");
    EXPECT_EQ(MaxItem(std::vector<Keyed>{{9, "only"}}, key).name, "only");
    EXPECT_THROW(MaxItem(std::vector<Keyed>{}, key), Engine::InvalidOperationError);
    EXPECT_THROW(MinItem(std::vector<Keyed>{}, key), Engine::InvalidOperationError);
}

TEST(CollectionsExtensions, SwapTryRemoveAndForEach) {
    std::vector<int> list = {1, 2, 3};
    std::array<int, 3> array = {1, 2, 3};
    Swap(list, 0, 2);
    Swap(array, 1, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(array, (std::array<int, 3>{1, 3, 2}));
    // Covers a negative index, one equal to the size, and two equal indexes out of range, which
    // must raise even though swapping an element with itself would change nothing.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 3}, {3, 3}}) {
        EXPECT_THROW(Swap(list, a, b), Engine::ArgumentOutOfRangeError) << a << ", " << b;
        EXPECT_THROW(Swap(array, a, b), Engine::ArgumentOutOfRangeError) << a << ", " << b;
    }
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1})) << "a refused swap leaves the list as it was";

    std::map<std::string, int> map = {{"a", 1}, {"b", 2}};
    TryRemove(map, std::string("a"));
    // Removing a key that is absent changes nothing and raises no error.
    TryRemove(map, std::string("zz"));
    EXPECT_EQ(map, (std::map<std::string, int>{{"b", 2}}));

    std::string seen;
    ForEachAction(std::vector<std::string>{"x", "y", "z"}, [&](const std::string& s) { seen += s; });
    EXPECT_EQ(seen, "xyz");
}

} // namespace
} // namespace Client::Runtime
