#pragma once

#include <optional>
#include <string>

#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

// The settings of the level being edited, one per member; an unset optional leaves the
// game's own rule in force. No behaviour of its own: the setting commands write it, loading
// a level fills it, saving reads it.
class EditorLevelView final : public Engine::Behaviour {
public:
    std::string Id;
    int WinScore = 0;
    int TargetWoodPlanks = 0;
    int TargetEggs = 0;
    int TargetEggsBrown = 0;
    std::optional<int> MaxBlockSize;
    std::string DefaultHand;
    std::string BankStackInjection;
    std::optional<int> WinReward;
    std::optional<float> GameBoardRotation;
    std::optional<bool> IsHard;
    std::optional<int> TrophyCount;
    std::optional<int> PlayOnCost;
    std::optional<int> CurrencyRewardMultiplier;
    std::optional<float> ScaleBRC;
    std::string Colors;
    std::optional<std::string> PredefinedHand;
    int TargetCoins = 0;
    int TargetGems = 0;
    int TargetHeartGems = 0;
    int TargetStarGems = 0;
    int TargetSleepingTile = 0;
};

} // namespace Client::LevelEditor
