/*
 * Completes a level's settings with the generic ones. It edits a copy and stores it once at the
 * end; the targets and the two optional texts pass through unchanged.
 */
#include "game/Sources/Runtime/Configuration/OverrideLevelConfigurationExtension.h"

#include "engine/Core/Log.h"

namespace Client::Runtime::OverrideLevelConfigurationExtension {

void UpdateFrom(OverrideLevelConfiguration& configuration, const GenericLevelConfiguration& other) {
    OverrideLevelConfiguration::Values v = configuration.Settings();
    if (!v.GameBoardRotation) v.GameBoardRotation = other.GameBoardRotation();
    if (!v.CurrencyReward) v.CurrencyReward = other.CurrencyReward();
    // Dropping the bad value first lets the next block treat it as absent. A level's 0 with a
    // generic 6 gives 6; a level's 0 with a generic 0 gives 1 and two warnings.
    if (v.MaxBlockSize && *v.MaxBlockSize < 1) {
        Engine::Log::Warning("MaxBlockSize {} is below 1; the generic block size is used", *v.MaxBlockSize);
        v.MaxBlockSize.reset();
    }
    if (!v.MaxBlockSize) {
        v.MaxBlockSize = other.MaxBlockSize();
        if (*v.MaxBlockSize < 1) {
            Engine::Log::Warning("The generic max_block_size {} is below 1; a block size of 1 is used", *v.MaxBlockSize);
            v.MaxBlockSize = 1;
        }
    }
    if (!v.PlayOnCost) v.PlayOnCost = other.PlayOnCost();
    if (!v.CurrencyRewardMultiplier) v.CurrencyRewardMultiplier = other.CurrencyRewardMultiplier();
    if (!v.IsHard) v.IsHard = other.IsHard();
    if (!v.TrophyCount) v.TrophyCount = other.TrophyCount();
    if (!v.ScaleBRC) v.ScaleBRC = other.ScaleBRC();
    configuration.Initialize(std::move(v));
}

} // namespace Client::Runtime::OverrideLevelConfigurationExtension
