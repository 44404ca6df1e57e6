#include "engine/Math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Core/Errors.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace {

using Engine::Random;

struct IntRangeCase {
    int min;
    int max;
    int low;  // smallest value allowed
    int high; // largest value allowed
};

TEST(RandomTest, IntRangesStayInsideTheirBounds) {
    const IntRangeCase cases[] = {
        {0, 2, 0, 1},            // max excluded
        {3, 3, 3, 3},            // empty range gives min
        {-5, -4, -5, -5},        // single value
        {5, 2, 3, 5},            // reversed: above max, at most min
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX},
    };
    Engine::ScopedRandomSource scope(std::make_shared<Engine::MersenneRandomSource>(7u));
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.low) << c.min << ".." << c.max;
            ASSERT_LE(value, c.high) << c.min << ".." << c.max;
            seen.insert(value);
        }
        if (c.high - static_cast<long long>(c.low) < 4) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, FloatRangesIncludeBothEndsAndAcceptReversedBounds) {
    Engine::ScopedRandomSource scope(std::make_shared<Engine::MersenneRandomSource>(11u));
    for (const auto& [min, max] : std::vector<std::pair<float, float>>{{0.f, 1.f}, {2.f, -3.f}, {-1e30f, 1e30f}}) {
        const float low = std::min(min, max), high = std::max(min, max);
        for (int i = 0; i < 2000; ++i) {
            const float value = Random::Range(min, max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
    EXPECT_TRUE(std::isnan(Random::Range(std::nanf(""), 1.f)));

    // Both ends are reachable: floats near 1e7 are one apart, so this span holds three values.
    Engine::MersenneRandomSource source(1u);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(source.NextFloat(1e7f, 1e7f + 2.f));
    EXPECT_EQ(seen, (std::set<float>{1e7f, 1e7f + 1.f, 1e7f + 2.f}));
}

TEST(RandomTest, OneSeedGivesOneSequence) {
    auto draw = [](int seed) {
        Engine::ScopedRandomSource scope(std::make_shared<Engine::MersenneRandomSource>());
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(RandomTest, ScriptedSourceHandsOutItsListInOrder) {
    TestSupport::ScopedScriptedRandom random({2, 0.25, 1});
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Range(0.f, 1.f), 0.25f);
    EXPECT_EQ(Random::Range(7, 7), 7); // no draw taken
    EXPECT_EQ(Random::Range(0, 2), 1);
    EXPECT_EQ(random.Source().Remaining(), 0u);
}

TEST(RandomTest, ScriptedSourceFailsWhenDrawnPastItsListOrOutsideTheRange) {
    Engine::ScriptedRandomSource source({5});
    EXPECT_THROW(source.NextInt(0, 3), Engine::InvalidOperationError); // 5 is outside [0, 3)
    EXPECT_TRUE(source.Failed());

    Engine::ScriptedRandomSource empty;
    EXPECT_THROW(empty.NextFloat(0.f, 1.f), Engine::InvalidOperationError);
    EXPECT_NE(empty.Failure().find("no scripted draw left"), std::string::npos);
}

TEST(RandomTest, ScopedSourceRestoresThePreviousOne) {
    auto outer = std::make_shared<Engine::ScriptedRandomSource>();
    Engine::ScopedRandomSource first(outer);
    {
        Engine::ScopedRandomSource second(std::make_shared<Engine::MersenneRandomSource>(3u));
        EXPECT_NE(&Random::Source(), outer.get());
    }
    EXPECT_EQ(&Random::Source(), outer.get());
}

} // namespace
