/*
 * Runs tables of writes through the level's target counters and checks the stored value and the
 * Changed event after each one. The writes of a case go to one counter in order, because reaching
 * the target can make it refuse what follows. The counters read their targets from a configuration
 * built by Targets, given at construction or later through SetLevel. The last test covers plain
 * level states, which have no target.
 */
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/System/State/LevelStates.h"

namespace Client::Runtime {
namespace {

// Nine parameters of the same type: swapping two still compiles, so callers must keep to this
// order.
std::shared_ptr<const OverrideLevelConfiguration> Targets(int score, int wood, int coins, int gems, int hearts, int stars,
                                                          int eggs, int brown, int tiles) {
    OverrideLevelConfiguration::Values v;
    v.TargetScore = score;
    v.TargetWoodPlanks = wood;
    v.TargetCoins = coins;
    v.TargetGems = gems;
    v.TargetHeartGems = hearts;
    v.TargetStarGems = stars;
    v.TargetEggs = eggs;
    v.TargetEggsBrown = brown;
    v.TargetSleepingTile = tiles;
    return std::make_shared<const OverrideLevelConfiguration>(v);
}

// One step of a case. The expected values depend on the steps before it, so reordering a list
// changes its meaning.
struct Write {
    int value;
    int stored;  // value after the write
    bool raised; // Changed raised by it
};

struct CounterCase {
    std::string name;
    std::function<std::unique_ptr<LevelTargetCounterState>(std::shared_ptr<const OverrideLevelConfiguration>)> make;
    std::vector<Write> writes;
};

// Gives every counter type the same signature, so that CounterCase can hold its factory in one
// std::function.
template <typename T>
std::unique_ptr<LevelTargetCounterState> Make(std::shared_ptr<const OverrideLevelConfiguration> level) {
    return std::make_unique<T>(std::move(level));
}

// Every target is 100 except gems (5), heart gems (0) and coins (10).
TEST(LevelCounterStates, WritesFollowEachCountersRule) {
    const auto level = Targets(100, 100, 10, 5, 0, 100, 100, 100, 100);
    // Take the gems with target 5: 3 is stored, a second 3 is ignored, 7 is cut to 5, and 1 is
    // refused because the target has been reached.
    const std::vector<CounterCase> cases = {
        {"score caps and freezes at its target", Make<LevelScoreState>, {{150, 100, true}, {50, 100, false}}},
        {"score floors at 0 and raises on an equal write", Make<LevelScoreState>,
         {{40, 40, true}, {-5, 0, true}, {0, 0, true}}},
        {"wood floors at 0 and ignores an equal write", Make<NumOfRemovedWoodenPlanksState>,
         {{3, 3, true}, {3, 3, false}, {-2, 0, true}, {120, 100, true}, {1, 100, false}}},
        {"gems ignore an equal write, cap, then freeze", Make<CollectGemsState>,
         {{3, 3, true}, {3, 3, false}, {7, 5, true}, {1, 5, false}}},
        {"capped counters are not floored", Make<CollectEggsState>, {{-4, -4, true}, {100, 100, true}}},
        {"a target of 0 ignores every write", Make<CollectHeartGemsState>, {{1, 0, false}, {-1, 0, false}}},
        {"brown eggs", Make<CollectEggsBrownState>, {{101, 100, true}}},
        {"sleeping tiles", Make<CollectSleepingTileState>, {{2, 2, true}, {2, 2, false}}},
        {"star gems", Make<CollectStarGemsState>, {{200, 100, true}}},
        {"coins have no cap", Make<CollectCoinsState>, {{15, 15, true}, {15, 15, false}, {-1, -1, true}}},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto counter = c.make(level);
        EXPECT_EQ(counter->Value(), 0);
        int raised = 0;
        auto connection = counter->Changed.Connect([&] { ++raised; });
        for (const Write& w : c.writes) {
            // The difference from this count judges each write alone, so a write that raised twice
            // would fail as well.
            const int before = raised;
            counter->SetValue(w.value);
            EXPECT_EQ(counter->Value(), w.stored) << "after writing " << w.value;
            EXPECT_EQ(raised - before, w.raised ? 1 : 0) << "after writing " << w.value;
        }
    }
}

TEST(LevelCounterStates, ReadTheLevelGivenLaterAndIgnoreWritesWithoutOne) {
    CollectGemsState gems;
    // Without a level the write has no effect and does not fail.
    gems.SetValue(2);
    EXPECT_EQ(gems.Value(), 0);
    // Only the fourth argument matters here, the gem target of 4; the write of 2 stays below it
    // and is stored unchanged.
    gems.SetLevel(Targets(0, 0, 0, 4, 0, 0, 0, 0, 0));
    EXPECT_EQ(gems.Target(), 4);
    gems.SetValue(2);
    EXPECT_EQ(gems.Value(), 2);
}

TEST(LevelStates, InitialValuesAndChangeEvents) {
    EXPECT_FALSE(UseShuffleState().Value());
    EXPECT_FALSE(LoseLevelState().Value());
    EXPECT_FALSE(LevelAppearedState().Value());
    LevelMovesState moves;
    BanksRefreshCountState brc;
    EXPECT_EQ(moves.Value(), 0);
    EXPECT_EQ(brc.Value(), 0);
    int raised = 0;
    auto a = moves.Changed.Connect([&] { ++raised; });
    auto b = brc.Changed.Connect([&] { ++raised; });
    // Writing 0 over 0 still raises, so the moves do not filter equal values; with the write of 3
    // this makes two events.
    moves.SetValue(0);
    brc.SetValue(3);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(brc.Value(), 3);
}

} // namespace
} // namespace Client::Runtime
