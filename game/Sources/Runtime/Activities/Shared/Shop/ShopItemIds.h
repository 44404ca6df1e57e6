#pragma once

// The catalogue item types the store grants.
namespace Client::Runtime::ShopItemIds {

inline constexpr const char* CoinItemId = "coins";
inline constexpr const char* HammerShopItemId = "powerup_erase";
inline constexpr const char* ShuffleShopItemId = "powerup_shuffle";
inline constexpr const char* HandShopItemId = "powerup_move";
inline constexpr const char* LivesShopItemId = "infinite_lives"; // milliseconds
inline constexpr const char* NoAdsShopItemId = "noads";          // days shown; the grant uses NoAdsDays

} // namespace Client::Runtime::ShopItemIds
