/*
 * Distributes what the opener supplies to the popup's parts. PopulateInternal publishes the offer
 * and its delegate through two properties, while the Take methods write straight into the purchase
 * command, close tree, init command and countdown, each skipped when its reference is empty.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/SpecialOfferPopupComponent.h"

#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakeOfferPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/CloseOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/ShowTimerOnCreativeBehaviorTree.h"

namespace Client::Runtime {

// m_offer and m_delegate are missing from this list, so their default initialisers give the copy
// new, empty properties. Copying the pointers would make two popups share one offer.
SpecialOfferPopupComponent::SpecialOfferPopupComponent(const SpecialOfferPopupComponent& other)
    : BaseOfferContainerComponent(other), IOfferPopupParts(other), m_makeOfferPurchaseCommand(other.m_makeOfferPurchaseCommand),
      m_closeOfferBehaviorTree(other.m_closeOfferBehaviorTree), m_initSpecialOfferCommand(other.m_initSpecialOfferCommand),
      m_showTimerOnCreativeBehaviorTree(other.m_showTimerOnCreativeBehaviorTree) {}

void SpecialOfferPopupComponent::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_makeOfferPurchaseCommand);
    map.Remap(m_closeOfferBehaviorTree);
    map.Remap(m_initSpecialOfferCommand);
    map.Remap(m_showTimerOnCreativeBehaviorTree);
}

void SpecialOfferPopupComponent::PopulateInternal(const SolVendar::LiveOpsSdk::OfferContainerLayoutValue& layoutValueElement,
                                                  const std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate>& liveOpsProcessDelegate) {
    m_offer->SetValue(layoutValueElement);
    m_delegate->SetValue(liveOpsProcessDelegate);
}

void SpecialOfferPopupComponent::TakePurchaseContainer(Engine::DiContainer& container) {
    // A raw pointer is stored without ownership, so the container must outlive the command's use
    // of it.
    if (m_makeOfferPurchaseCommand) m_makeOfferPurchaseCommand->m_container = &container;
}

void SpecialOfferPopupComponent::TakeCloseAdBreakBlock(std::shared_ptr<AdBreakSceneLoadingBlocked> blocked) {
    if (m_closeOfferBehaviorTree) m_closeOfferBehaviorTree->m_adBreakSceneLoadingBlocked = std::move(blocked);
}

void SpecialOfferPopupComponent::TakeInAppStore(std::shared_ptr<LiveOpsInApps> store) {
    // Hand the store over before the init command executes, since its fill takes the store from
    // this field when it runs.
    if (m_initSpecialOfferCommand) m_initSpecialOfferCommand->m_liveOpsInApps = std::move(store);
}

void SpecialOfferPopupComponent::TakeTimerTime(Engine::DateTime time) {
    // The value is written into the existing property rather than replacing it, because the
    // countdown's tree holds that same property.
    if (m_showTimerOnCreativeBehaviorTree) m_showTimerOnCreativeBehaviorTree->Time()->SetValue(time);
}

} // namespace Client::Runtime
