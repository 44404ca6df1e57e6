/*
 * Gathers the level's counters into one bundle of shared pointers, either from a container or
 * newly made for a given level. The trackers copy the bundle but share the counters behind it, so
 * they read live values.
 */
#include "game/Sources/Runtime/System/Analytics/LevelAnalyticsCounters.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime::Analytics {

// Each lookup stands alone, so a partly bound level gives a partly filled bundle and no error. A
// new counter has to be added here and in Make, or it reads 0 for bundles from the place left out.
LevelAnalyticsCounters LevelAnalyticsCounters::Resolve(Engine::DiContainer& container) {
    LevelAnalyticsCounters counters;
    counters.Moves = container.TryResolve<LevelMovesState>();
    counters.Score = container.TryResolve<LevelScoreState>();
    counters.WoodPlanks = container.TryResolve<NumOfRemovedWoodenPlanksState>();
    counters.Eggs = container.TryResolve<CollectEggsState>();
    counters.EggsBrown = container.TryResolve<CollectEggsBrownState>();
    counters.Gems = container.TryResolve<CollectGemsState>();
    counters.HeartGems = container.TryResolve<CollectHeartGemsState>();
    counters.StarGems = container.TryResolve<CollectStarGemsState>();
    counters.SleepingTile = container.TryResolve<CollectSleepingTileState>();
    counters.Coins = container.TryResolve<CollectCoinsState>();
    return counters;
}

// The counters are independent of any container, so only holders of this bundle or its copies see
// them change. All but the moves counter are built over the same level object.
LevelAnalyticsCounters LevelAnalyticsCounters::Make(std::shared_ptr<const OverrideLevelConfiguration> level) {
    LevelAnalyticsCounters counters;
    counters.Moves = std::make_shared<LevelMovesState>();
    counters.Score = std::make_shared<LevelScoreState>(level);
    counters.WoodPlanks = std::make_shared<NumOfRemovedWoodenPlanksState>(level);
    counters.Eggs = std::make_shared<CollectEggsState>(level);
    counters.EggsBrown = std::make_shared<CollectEggsBrownState>(level);
    counters.Gems = std::make_shared<CollectGemsState>(level);
    counters.HeartGems = std::make_shared<CollectHeartGemsState>(level);
    counters.StarGems = std::make_shared<CollectStarGemsState>(level);
    counters.SleepingTile = std::make_shared<CollectSleepingTileState>(level);
    counters.Coins = std::make_shared<CollectCoinsState>(level);
    return counters;
}

} // namespace Client::Runtime::Analytics
