/*
 * Fills one offer of a chain and relays its purchase. Populate connects a handler to an
 * interactivity of its own and gives that to the nested container, so a purchase there comes back
 * to this component, which tells its own listeners first and the display's interactivity second.
 */
#include "packages/liveops/Popup/SequentialOffers/BaseSequentialOfferComponent.h"

namespace SolVendar::LiveOpsSdk {

void BaseSequentialOfferComponent::Populate(const OfferContainerLayoutValue& offer, std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                                            std::shared_ptr<ILiveOpsProcessDelegate> processDelegate, std::shared_ptr<ITime> time) {
    // Has to run before liveOpsOfferContainerPopupComponent is read below, since a data-only
    // template's reference is set here.
    AuthoredReferences.Resolve(*this);
    m_layoutInteractivity = std::move(layoutInteractivity);
    // A new object for each fill, so it carries just the one handler connected below.
    m_ownInteractivity = std::make_shared<OfferBoughtLayoutInteractivity>();
    // The nested container may outlive this component: the handler checks it is still there.
    m_ownInteractivity->OnOfferBought
        .Connect([self = Engine::Ref<BaseSequentialOfferComponent>(*this)](OfferBoughtLayoutInteractivity&) {
            BaseSequentialOfferComponent* alive = self.Get();
            if (!alive) return;
            alive->OnOfferBought.Invoke(alive->GetGameObject(), *alive);
            if (alive->m_layoutInteractivity) alive->m_layoutInteractivity->Interact({}, ElementTypeManifest::OfferContainer);
        })
        .Detach();
    m_offer = offer;
    auto element = std::make_shared<ElementLayout<OfferContainerLayoutValue>>(std::string(), std::string(), offer);
    if (LiveOpsOfferContainerPopupComponent* container = liveOpsOfferContainerPopupComponent.Get())
        container->Populate(element, m_ownInteractivity, std::move(processDelegate), std::move(time));
}

} // namespace SolVendar::LiveOpsSdk
