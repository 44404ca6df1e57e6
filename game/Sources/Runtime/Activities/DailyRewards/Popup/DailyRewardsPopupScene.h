#pragma once

#include "engine/Math/Color.h"
#include "engine/Scenes/SceneRegistry.h"

// The daily-rewards popup, the asset scene "DailyRewardsPopup", over the lobby.
namespace Client::Runtime::DailyRewardsPopupScene {

inline constexpr const char* Name = "DailyRewardsPopup";
inline constexpr int SortingOrder = 60; // over the lobby, its header and its navigation bar
inline constexpr int ItemViewCount = 5; // the built-in ladder's four items and a spare

// Objects, by name.
inline constexpr const char* CanvasObject = "DailyRewardsPopupCanvas";
inline constexpr const char* PanelObject = "DailyRewardsPanel";
inline constexpr const char* StartUpObject = "InitDailyRewards";          // InitDailyRewardsTree, started with the scene
inline constexpr const char* RvTimerObject = "RvRewardsTimer";            // the cycle's timer view
inline constexpr const char* RvTimerTextObject = "RvRewardsTimerText";
inline constexpr const char* RvTimerTreeObject = "RvRewardsTimerTree";    // RvRewardsTimerTree, started with the scene
inline constexpr const char* UpdateListObject = "UpdateDailyRewardsList"; // UpdateDailyRewardsListTree on the record's changes
inline constexpr const char* ListObject = "RewardsList";                  // the item views' parent
inline constexpr const char* CoinsViewObject = "CoinsView";
inline constexpr const char* CoinsTextObject = "CoinsText";
inline constexpr const char* LivesViewObject = "LivesView";
inline constexpr const char* CheckboxObject = "NotificationsCheckbox";
inline constexpr const char* CheckmarkObject = "NotificationsCheckmark";
inline constexpr const char* WarningPanelObject = "NotificationsWarningPanel";
inline constexpr const char* WarningButtonObject = "NotificationsWarningButton"; // runs the permission tree
inline constexpr const char* WarningCloseObject = "NotificationsWarningClose";   // hides the panel
inline constexpr const char* CloseButtonObject = "CloseButton";
// Item view i (from 0, in list order): ItemObject + i, with these children.
inline constexpr const char* ItemObject = "RewardItem";
inline constexpr const char* ItemBackgroundObject = "Background";
inline constexpr const char* ItemRewardImageObject = "RewardImage";
inline constexpr const char* ItemRewardValueTextObject = "RewardValueText";
inline constexpr const char* ItemArrowTopObject = "ArrowTop";
inline constexpr const char* ItemArrowBottomObject = "ArrowBottom";
inline constexpr const char* ItemCollectedObject = "CollectedView";
inline constexpr const char* ItemFreeCollectButtonObject = "FreeCollectButton";
inline constexpr const char* ItemCollectRvInactiveObject = "CollectRvInactive";
inline constexpr const char* ItemCollectRvButtonObject = "CollectRvButton";
inline constexpr const char* ItemFreeTimerObject = "FreeTimer"; // the free item's cooldown view
inline constexpr const char* ItemFreeTimerTextObject = "FreeTimerText";
inline constexpr const char* ItemProgressObject = "Progress"; // shown while a video claim runs

// Texts.
inline constexpr const char* TitleText = "Daily rewards";
inline constexpr const char* FreeClaimText = "Claim";  // the free item's button
inline constexpr const char* VideoClaimText = "Watch"; // a video item's button
inline constexpr const char* VideoMarkText = "Video";  // the mark on it
inline constexpr const char* LockedText = "Locked";
inline constexpr const char* CollectedText = "Claimed";
inline constexpr const char* FreeTimerTitleText = "Free again in";
inline constexpr const char* RvTimerTitleText = "New rewards in";
inline constexpr const char* ProgressText = "Loading...";
inline constexpr const char* ReminderText = "Daily reminder";
inline constexpr const char* WarningTitleText = "Notifications are off";
inline constexpr const char* WarningBodyText = "Allow notifications to be reminded of your daily rewards.";
inline constexpr const char* WarningButtonText = "Allow";
inline constexpr const char* WarningCloseText = "Not now";
inline constexpr const char* CloseText = "X";

// The looks' colours.
namespace Colour {
inline constexpr Engine::Color ActiveItem{0.22f, 0.40f, 0.62f, 1};   // a claimable item's background
inline constexpr Engine::Color InactiveItem{0.20f, 0.22f, 0.29f, 1}; // any other item's
inline constexpr Engine::Color PreviousActiveArrow{1.0f, 0.80f, 0.25f, 1}; // the connector to the claimable item
inline constexpr Engine::Color NextActiveArrow{0.36f, 0.78f, 0.38f, 1};    // the connector from the item just claimed
inline constexpr Engine::Color ArrowBlue{0.35f, 0.55f, 0.95f, 1};          // the other connectors
inline constexpr Engine::Color FreeButton{0.24f, 0.62f, 0.32f, 1};
inline constexpr Engine::Color VideoButton{0.55f, 0.36f, 0.80f, 1};
inline constexpr Engine::Color ClaimedText{0.36f, 0.78f, 0.38f, 1};
inline constexpr Engine::Color ArrowTowardsClaimable = PreviousActiveArrow;
inline constexpr Engine::Color ArrowFromClaimed = NextActiveArrow;
inline constexpr Engine::Color ArrowPlain = ArrowBlue;
inline constexpr Engine::Color Claimed = ClaimedText;
} // namespace Colour

// On a hit-tested canvas over the lobby, a dim that takes the presses below and the panel:
// title, close button, the popup's coins and lives views, the cycle's timer, the list of item
// views (inactive until the list is built; the spare stays so), the reminder checkbox and,
// over them, the notifications warning panel. The components: the timeouts installer and its
// states, the coin bands and sprites (RewardsUiConfiguration), per item view its state, view,
// item tree, activation tree, free-timer tree and claim trees; the start-up, cycle-timer,
// list-update and close trees; the lives view's tree. With the activity dispatcher loaded,
// the scene lives in its context.
void Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::DailyRewardsPopupScene
