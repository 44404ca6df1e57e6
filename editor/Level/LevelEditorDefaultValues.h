/*
 * Holds compile-time reset values for the level settings. Plain targets go back to 0, while the
 * optional settings go back to having no value, which is different from storing 0 or false.
 */
#pragma once

#include <optional>

namespace Client::LevelEditor::LevelEditorDefaultValues {

// What the setting filters put the controls back to.
inline constexpr int WinScore = 0;
inline constexpr int TargetCoins = 0;
inline constexpr int TargetGems = 0;
inline constexpr int TargetStarGems = 0;
inline constexpr int TargetHeartGems = 0;
inline constexpr int TargetSleepingTiles = 0;
inline constexpr int TargetWoodPlanks = 0;
inline constexpr int TargetEggs = 0;
inline constexpr int TargetEggsBrown = 0;
// Without an initialiser a std::optional constant is empty, so assigning it clears the setting.
inline constexpr std::optional<int> MaxBlockSize;
inline constexpr std::optional<int> WinReward;
inline constexpr std::optional<int> PlayOnCost;
inline constexpr std::optional<int> CurrencyRewardMultiplier;
inline constexpr std::optional<int> TrophyCount;
inline constexpr std::optional<float> ScaleBRC;
inline constexpr std::optional<float> GameBoardRotation;
inline constexpr std::optional<bool> RedirectToLobby;
inline constexpr std::optional<bool> IsHard;

} // namespace Client::LevelEditor::LevelEditorDefaultValues
