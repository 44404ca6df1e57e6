#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Client::Runtime::AwardIds {

// Reward ids of the feature rewards (granted by PlayerProfile::AddRewards).
inline constexpr std::string_view Coins = "coins";
inline constexpr std::string_view CoinsWwLow = "coins_ww_low";
inline constexpr std::string_view CoinsWwMedium = "coins_ww_medium";
inline constexpr std::string_view CoinsWwHigh = "coins_ww_high";
inline constexpr std::string_view PowerupHammer = "powerup_hammer";
inline constexpr std::string_view PowerupShuffle = "powerup_shuffle";
inline constexpr std::string_view PowerupHand = "powerup_hand";
inline constexpr std::string_view PowerupLow = "powerup_low";
inline constexpr std::string_view PowerupMedium = "powerup_medium";
inline constexpr std::string_view PowerupHigh = "powerup_high";
inline constexpr std::string_view InfiniteLife = "infinite_life"; // seconds

// True for the booster tiers "powerup_low", "powerup_medium" and "powerup_high".
bool IsAwardBoosterType(std::string_view award);

// The booster a tier stands for: low -> shuffle, medium -> hammer, high -> hand. Any other id
// logs "Unknown booster type <id>" and gives the empty string. The seed changes nothing.
std::string BoosterTypeToRandomBooster(std::string_view boosterType, std::optional<int> seed = std::nullopt);

} // namespace Client::Runtime::AwardIds
