#pragma once

#include <memory>

#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime::Analytics {

// The level's counters as the analytics trackers read them. A missing counter reads 0.
struct LevelAnalyticsCounters {
    std::shared_ptr<LevelMovesState> Moves;
    std::shared_ptr<LevelScoreState> Score;
    std::shared_ptr<NumOfRemovedWoodenPlanksState> WoodPlanks;
    std::shared_ptr<CollectEggsState> Eggs;
    std::shared_ptr<CollectEggsBrownState> EggsBrown;
    std::shared_ptr<CollectGemsState> Gems;
    std::shared_ptr<CollectHeartGemsState> HeartGems;
    std::shared_ptr<CollectStarGemsState> StarGems;
    std::shared_ptr<CollectSleepingTileState> SleepingTile;
    std::shared_ptr<CollectCoinsState> Coins;

    // The counters bound in `container` (or above it); those not bound stay empty.
    static LevelAnalyticsCounters Resolve(Engine::DiContainer& container);
    // Fresh counters of `level`, for a level without a scene.
    static LevelAnalyticsCounters Make(std::shared_ptr<const OverrideLevelConfiguration> level);

    template <typename TState>
    static int Read(const std::shared_ptr<TState>& state) {
        return state ? state->Value() : 0;
    }
};

} // namespace Client::Runtime::Analytics
