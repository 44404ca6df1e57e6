#pragma once

#include <memory>
#include <optional>

#include "engine/Ui/UiEvent.h"
#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"
#include "packages/liveops/Popup/PopupPartReferences.h"
#include "packages/liveops/Popup/SequentialOffers/OfferBoughtLayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// One offer of a chain: fills its offer container through its own interactivity, so the
// container's purchase reaches only the chain (OnOfferBought, then the display's
// interactivity as OfferContainer).
class BaseSequentialOfferComponent : public Engine::Behaviour {
public:
    Engine::Ref<LiveOpsOfferContainerPopupComponent> liveOpsOfferContainerPopupComponent;
    Engine::UiEvent<Engine::GameObject&, BaseSequentialOfferComponent&> OnOfferBought;
    PopupPartReferences AuthoredReferences; // set at each Populate

    void Populate(const OfferContainerLayoutValue& offer, std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                  std::shared_ptr<ILiveOpsProcessDelegate> processDelegate, std::shared_ptr<ITime> time);
    const std::optional<OfferContainerLayoutValue>& Offer() const noexcept { return m_offer; }

    virtual void EnableOffer() = 0;
    virtual void DisableOffer() = 0;

protected:
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(liveOpsOfferContainerPopupComponent); }

private:
    std::shared_ptr<ILayoutInteractivity> m_layoutInteractivity;
    std::shared_ptr<OfferBoughtLayoutInteractivity> m_ownInteractivity;
    std::optional<OfferContainerLayoutValue> m_offer;
};

} // namespace SolVendar::LiveOpsSdk
