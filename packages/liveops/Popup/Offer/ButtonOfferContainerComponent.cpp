/*
 * Ties an offer's button to rewarded-video availability: PopulateInternal stores the delegate and
 * the price type, and Update polls the delegate with them.
 */
#include "packages/liveops/Popup/Offer/ButtonOfferContainerComponent.h"

#include "engine/Scenes/GameObject.h"

namespace SolVendar::LiveOpsSdk {

void ButtonOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                     const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) {
    m_button = GetGameObject().GetComponent<Engine::Button>();
    m_processDelegate = processDelegate;
    m_isAds = value.PriceType == PriceType::Ads;
}

void ButtonOfferContainerComponent::Update() {
    // Before the first populate the delegate is null and m_isAds is false, so the button stays
    // untouched.
    if (!m_isAds || !m_processDelegate) return;
    if (Engine::Button* button = m_button.Get()) button->SetInteractable(m_processDelegate->HasCachedRewardedVideo());
}

} // namespace SolVendar::LiveOpsSdk
