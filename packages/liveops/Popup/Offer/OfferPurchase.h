#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"

namespace SolVendar::LiveOpsSdk {

// Buys `item` through the delegate; a true result makes the element interact. The element may
// be gone by then (nothing is reported); a fault is logged when the task is dropped.
template <typename TElement>
Engine::Task<void> BuyAndInteractAsync(Engine::Ref<TElement> element, std::shared_ptr<ILiveOpsProcessDelegate> processDelegate, ShopItem item) {
    const bool bought = co_await processDelegate->MakePurchase(item);
    if (TElement* alive = element.Get(); alive && bought) alive->Interact();
}

} // namespace SolVendar::LiveOpsSdk
