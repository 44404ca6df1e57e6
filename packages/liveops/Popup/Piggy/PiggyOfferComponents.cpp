/*
 * Fills a piggy offer's parts and buys the offer. PopulateInternal stores the value and delegate,
 * then passes both to each part; a click bound in Awake reaches OnBuyOfferUI, which hands the
 * stored pair to the shared purchase coroutine. The price and reward parts only format text and
 * leave their visibility alone.
 */
#include "packages/liveops/Popup/Piggy/PiggyOfferComponents.h"

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Extensions/Linq/NumberFormat.h"
#include "packages/liveops/Popup/Offer/OfferPurchase.h"
#include "packages/liveops/Popup/Offer/PriceOfferContainerComponents.h"

namespace SolVendar::LiveOpsSdk {

void PiggyOfferContainerComponent::Awake() { BuyClick.Bind(*this, [this] { OnBuyOfferUI(); }); }

void PiggyOfferContainerComponent::PopulateInternal(const PiggyOfferContainerLayoutValue& value,
                                                    const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate, const std::shared_ptr<ITime>&) {
    m_processDelegate = processDelegate;
    m_value = value;
    for (const auto& part : PiggyOfferContainerComponents) {
        BasePiggyOfferContainerComponent* alive = part.Get();
        // An empty part stops the fill with an exception that names the element, while
        // LiveOpsOfferContainerPopupComponent skips such a part.
        if (!alive) throw Engine::InvalidOperationError("[SVDLiveOps][Popup] An empty piggy offer part in (" + InternalName() + ").");
        alive->Populate(value, processDelegate);
    }
}

void PiggyOfferContainerComponent::OnBuyOfferUI() {
    if (!m_value || !m_processDelegate) {
        Interact(); // logs the early press
        return;
    }
    // The Ref lets the coroutine notice that the element was destroyed during the purchase.
    BuyAndInteractAsync(Engine::Ref<PiggyOfferContainerComponent>(*this), m_processDelegate, *m_value).Forget();
}

void PricePiggyComponent::PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) {
    ShowStorePrice(text.Get(), value.Price.StoreProductId, *processDelegate);
}

void CurrentRewardPiggyComponent::PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) {
    // A sale adds a fixed amount rather than a percentage: 4.5 with an extra 1.25 is shown as
    // 5.75, and without a sale as 4.50.
    const float reward = value.Price.Currency + (value.Sale ? value.Sale->ExtraAmount : 0.0f);
    if (Engine::TextGraphic* label = text.Get())
        label->SetText(BehaviorTree::NumberFormat::Format(reward, "0.00", *BehaviorTree::FormatProvider::Invariant()));
}

} // namespace SolVendar::LiveOpsSdk
