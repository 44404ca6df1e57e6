/*
 * Checks weighted index picks and shuffles against a scripted random source, so that results
 * follow from draws the test queues itself. A ScopedScriptedRandom lives for one case or block,
 * and the RandomUtils calls made in that scope take their draws from it in order. The expected
 * values therefore fix how draws map to results, including the edges where no draw is taken or the
 * draw equals the total.
 */
#include "game/Sources/Runtime/System/RandomUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime {
namespace {

using TestSupport::ScopedScriptedRandom;

TEST(RandomUtils, WeightedPicksDrawFirstAndFallBackToTheLastIndex) {
    struct Case {
        std::string name;
        std::vector<int> ints;
        std::vector<float> floats;
        bool useFloats;
        double draw; // -1: no draw is taken
        int expected;
    };
    // With floats [1,1] a draw of 1 is not below the first running sum 1 but is below 2, so it
    // picks index 1. With floats [3,0,0] a draw of 3 is below no running sum, so the last index
    // wins although its weight is 0.
    const std::vector<Case> cases = {
        {"ints [0,0,5] pick 2", {0, 0, 5}, {}, false, 0, 2},
        {"ints [0,0,5] pick 2 at the top draw", {0, 0, 5}, {}, false, 4, 2},
        {"ints [3,0,0] pick 0", {3, 0, 0}, {}, false, 2, 0},
        {"ints all zero pick the last without a draw", {0, 0, 0}, {}, false, -1, 2},
        {"floats [3,0,0] pick 0 below the total", {}, {3, 0, 0}, true, 2.99, 0},
        {"floats [3,0,0] pick 2 when the draw equals the total", {}, {3, 0, 0}, true, 3, 2},
        {"floats [1,1] pick 1 on the boundary", {}, {1, 1}, true, 1, 1},
        {"empty ints give -1", {}, {}, false, -1, -1},
        {"empty floats give -1", {}, {}, true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedScriptedRandom random;
        if (c.draw >= 0) random.Source().Add(c.draw);
        const int index = c.useFloats ? RandomUtils::GetRandomIndexByWeights(std::span<const float>(c.floats))
                                      : RandomUtils::GetRandomIndexByWeights(std::span<const int>(c.ints));
        EXPECT_EQ(index, c.expected);
        // A queued draw must have been consumed, so a pick that skips its draw fails even when the
        // index is right.
        EXPECT_EQ(random.Source().Remaining(), 0u);
    }
}

TEST(RandomUtils, IntegerTotalsWrapInsteadOfOverflowing) {
    // 2^31 - 1 + 1 wraps to a negative total; the draw then comes from (total, 0].
    ScopedScriptedRandom random({-5});
    // The total wraps to -2147483648; the draw -5 is already below the first weight, which gives
    // index 0.
    const std::vector<int> weights = {2147483647, 1};
    EXPECT_EQ(RandomUtils::GetRandomIndexByWeights(std::span<const int>(weights)), 0);
}

TEST(RandomUtils, SelectorPickAndShufflesFollowTheDescendingDraws) {
    {
        ScopedScriptedRandom random({2.5});
        // The running sums are 1, 3 and 3; 2.5 is past the first and below the second, so the
        // index is 1.
        const std::vector<std::pair<char, float>> items = {{'a', 1}, {'b', 2}, {'c', 0}};
        EXPECT_EQ(RandomUtils::GetRandomIndexByWeights(items, [](const auto& p) { return p.second; }), 1);
    }
    {
        // n = 3 draws k = 0: swap 2 and 0; n = 2 draws k = 0: swap 1 and 0.
        ScopedScriptedRandom random({0, 0});
        std::array<char, 3> a = {'a', 'b', 'c'};
        RandomUtils::ShuffleArray(a);
        // "abc" becomes "cba" after the first swap and "bca" after the second.
        EXPECT_EQ(std::string(a.begin(), a.end()), "bca");
    }
    {
        ScopedScriptedRandom random; // one element: no draw
        std::vector<int> one = {7};
        RandomUtils::ShuffleList(one);
        EXPECT_EQ(one, std::vector<int>{7});
    }
    {
        ScopedScriptedRandom random({0});
        const OrderedMap<int, char> map = {{1, 'a'}, {2, 'b'}};
        const OrderedMap<int, char> shuffled = RandomUtils::ShuffleDictionary(map);
        ASSERT_EQ(shuffled.size(), 2u);
        // Results are read by position, not by key: the single draw of 0 swaps the two entries, so
        // key 2 comes first.
        EXPECT_EQ(shuffled[0].first, 2);
        EXPECT_EQ(shuffled[1].first, 1);
        EXPECT_TRUE(RandomUtils::ShuffleDictionary(OrderedMap<int, char>{}).empty());
    }
}

} // namespace
} // namespace Client::Runtime
