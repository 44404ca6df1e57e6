#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"

#include <utility>

namespace SolVendar::LiveOpsSdk {

namespace {

// Parameters by value: the element may die while the store works.
Engine::Task<void> BuyAsync(Engine::Ref<LiveOpsOfferContainerPopupComponent> element, std::shared_ptr<ILiveOpsProcessDelegate> processDelegate,
                            OfferContainerLayoutValue offer) {
    const bool bought = co_await processDelegate->MakePurchase(offer);
    if (LiveOpsOfferContainerPopupComponent* alive = element.Get(); alive && bought) alive->Interact();
}

} // namespace

void LiveOpsOfferContainerPopupComponent::Awake() { BuyClick.Bind(*this, [this] { OnBuyOfferUI(); }); }

void LiveOpsOfferContainerPopupComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                           const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                                                           const std::shared_ptr<ITime>&) {
    m_offer = value;
    m_processDelegate = processDelegate;
    for (const auto& part : OfferContainerComponents)
        if (BaseOfferContainerComponent* alive = part.Get()) alive->PopulateInternal(value, processDelegate);
}

void LiveOpsOfferContainerPopupComponent::OnBuyOfferUI() {
    if (!m_offer || !m_processDelegate) {
        Interact(); // logs the early press
        return;
    }
    BuyAsync(Engine::Ref<LiveOpsOfferContainerPopupComponent>(*this), m_processDelegate, *m_offer).Forget();
}

} // namespace SolVendar::LiveOpsSdk
