#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// "NoAds", the ad-free offer popup, opened by the lobby's no-ads button: over a dim cover a
// window with the title, the days label ("Remove ads for {0} days", filled by InitNoAdsPopup),
// the price-cut group (the regular price over the sale price, hidden), the price group, "Buy"
// (NoAdsPopupPurchaseBehaviorTree over the popup's MakePurchaseCommand) and "Close"
// (CloseNoAdsPopup, also the close runner after a purchase).
namespace Client::Runtime::NoAdsScene {

inline constexpr const char* CanvasName = "NoAdsCanvas";
inline constexpr const char* Title = "No Ads";
inline constexpr const char* DaysTemplate = "Remove ads for {0} days";
inline constexpr const char* BuyText = "Buy";
inline constexpr const char* CloseText = "Close";
inline constexpr const char* PriceTemplate = "-";
// Over the lobby and its header, below the purchase popups.
inline constexpr int SortingOrder = 60;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::NoAdsScene
