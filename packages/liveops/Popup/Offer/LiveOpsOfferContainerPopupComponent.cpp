/*
 * Hands one offer to its parts and starts its purchase. Awake binds the click to OnBuyOfferUI,
 * which needs the offer and delegate stored by PopulateInternal.
 */
#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"

#include "packages/liveops/Popup/Offer/OfferPurchase.h"

namespace SolVendar::LiveOpsSdk {

void LiveOpsOfferContainerPopupComponent::Awake() { BuyClick.Bind(*this, [this] { OnBuyOfferUI(); }); }

void LiveOpsOfferContainerPopupComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                           const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                                                           const std::shared_ptr<ITime>&) {
    m_offer = value;
    m_processDelegate = processDelegate;
    for (const auto& part : OfferContainerComponents)
        if (BaseOfferContainerComponent* alive = part.Get()) alive->Populate(value, processDelegate);
}

void LiveOpsOfferContainerPopupComponent::OnBuyOfferUI() {
    if (!m_offer || !m_processDelegate) {
        Interact(); // logs the early press
        return;
    }
    // The popup can be destroyed while the purchase is awaited, so the coroutine holds a Ref
    // instead of this, plus its own delegate pointer and ShopItem copy.
    BuyAndInteractAsync(Engine::Ref<LiveOpsOfferContainerPopupComponent>(*this), m_processDelegate, *m_offer).Forget();
}

} // namespace SolVendar::LiveOpsSdk
