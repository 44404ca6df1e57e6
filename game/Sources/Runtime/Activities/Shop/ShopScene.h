#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// "Activity_Shop", loaded once by the start-up's shop preload and kept for the run: a canvas
// between the map and the navigation bar with the screen "ShopScreen", shown and hidden by
// ShopActivationBehaviorTree at every change of ShopActiveState, over the lobby or a level (its
// canvas order set by ShopCanvasOrder whenever the screen shows): a
// backdrop, the title "Shop", a "Close" button (CloseShopBehaviorTree) and the stacked groups
// (ShopGroupsLayout; they scroll in "GroupsView", which ShopPanelSizeBehaviorTree fits whenever
// the screen shows) in their first order: the fixed no-ads card, the vertical bundles, coins,
// power-ups, lives, the horizontal bundles (a BundleScrollSnap pager whose pages are the cards
// under "HorizontalBundlesPages") with their page dots. InitShopBehaviorTree lays a preloaded catalogue out
// when the scene starts, else the first activation that fetched one does. Every card's buy
// button runs ShopItemClickBehaviorTree with the screen's one MakePurchaseCommand; the coin
// purchase runs at every buy request (ShopInputHandlerRunner). "ShopTrees" also holds the
// card templates, ShopInstaller and the run's one ShopPurchasesProcessor, with the purchase
// popups on their own canvas (PurchasePopups).
namespace Client::Runtime::ShopScene {

inline constexpr const char* Name = "Activity_Shop";
inline constexpr const char* ScreenName = "ShopScreen";
inline constexpr const char* GroupsViewName = "GroupsView";
inline constexpr const char* GroupsName = "Groups";
inline constexpr const char* NoAdsItemName = "NoAdsItem";
inline constexpr const char* VerticalBundlesName = "VerticalBundlesGroup";
inline constexpr const char* CoinsName = "CoinsGroup";
inline constexpr const char* PowerupsName = "PowerupsGroup";
inline constexpr const char* LivesName = "LivesGroup";
inline constexpr const char* HorizontalBundlesName = "HorizontalBundlesGroup";
inline constexpr const char* HorizontalBundlesPagesName = "HorizontalBundlesPages";
inline constexpr const char* DotsName = "BundlesDots";
inline constexpr const char* CloseButtonName = "CloseButton";
inline constexpr const char* CardTemplatesName = "CardTemplates";
// The groups' bottom edge over a level (a fraction of the screen): in the lobby the panel
// loses ShopPanelSizeBehaviorTree::LobbyBarHeight at the bottom, which puts it at 0.12.
inline constexpr float LevelBottom = 0.12f - 180.0f / 1920.0f;
// In the lobby: above the map, below the navigation bar and the header.
inline constexpr int SortingOrder = 4;
// Over a level: above its interface (10, 20) and its popups (30), below its coins counter (35),
// which stays in view at the top right as the header's does in the lobby.
inline constexpr int OverLevelSortingOrder = 32;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::ShopScene
