#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// "Activity_Shop", loaded once by the start-up's shop preload and kept for the run: a canvas
// between the map and the navigation bar with the screen "ShopScreen" (shown by
// ShopScreenPresence): a backdrop over the map, the title "Shop", a "Close" button
// (CloseShopBehaviorTree) and the stacked groups (ShopGroupsLayout) in their first order: the
// fixed no-ads card, the vertical bundles, coins, power-ups, lives, the horizontal bundles with
// their page dots. InitShopBehaviorTree lays the catalogue out when the scene starts.
// "ShopTrees" also holds the run's one ShopPurchasesProcessor, with the purchase popups on their
// own canvas (PurchasePopups); the scene binds ShopItemProductNameState.
namespace Client::Runtime::ShopScene {

inline constexpr const char* Name = "Activity_Shop";
inline constexpr const char* ScreenName = "ShopScreen";
inline constexpr const char* GroupsName = "Groups";
inline constexpr const char* NoAdsItemName = "NoAdsItem";
inline constexpr const char* VerticalBundlesName = "VerticalBundlesGroup";
inline constexpr const char* CoinsName = "CoinsGroup";
inline constexpr const char* PowerupsName = "PowerupsGroup";
inline constexpr const char* LivesName = "LivesGroup";
inline constexpr const char* HorizontalBundlesName = "HorizontalBundlesGroup";
inline constexpr const char* DotsName = "BundlesDots";
// Above the map, below the navigation bar and the header.
inline constexpr int SortingOrder = 4;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::ShopScene
