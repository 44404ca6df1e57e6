#pragma once

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {
class ShopPurchasesProcessor;
}

// The purchase outcome's objects on a canvas of their own above every screen: the process
// panel ("PurchaseProcessPanel", a dim cover with its text and the transparent "InputBlocker";
// two ShopIputBlockerRunners show both while ShopInputBlockedState is true and hide them at a
// write of false), the success popup ("PurchaseSuccessPopup": its title, the single item with
// the six type objects, the bundle content "BundleContent" with the name and six type objects,
// and "OK") and the failed popup ("PurchaseFailedPopup": its text and "Close"), each hidden.
// Build hands them, and ShowBoughtItemsCommand, to the processor; the buttons run
// HidePurchaseSuccessPopupBehaviorTree and HidePurchaseFailedPopupBehaviorTree.
namespace Client::Runtime::PurchasePopups {

inline constexpr const char* CanvasName = "PurchasePopupsCanvas";
inline constexpr const char* ProcessPanelName = "PurchaseProcessPanel";
inline constexpr const char* SuccessPopupName = "PurchaseSuccessPopup";
inline constexpr const char* FailedPopupName = "PurchaseFailedPopup";
inline constexpr const char* InputBlockerName = "InputBlocker";
inline constexpr const char* BundleContentName = "BundleContent";
inline constexpr const char* SuccessTitle = "Purchase successful!";
inline constexpr const char* FailedText = "Purchase failed";
inline constexpr const char* ProcessText = "Purchasing...";
// Above every screen and popup, below the ad and loading covers.
inline constexpr int SortingOrder = 80;

void Build(Engine::GameObject& trees, ShopPurchasesProcessor& processor);

} // namespace Client::Runtime::PurchasePopups
