/*
 * Joins a chain of offers to the popup element that holds it. PopulateInternal listens to a new
 * interactivity and hands it to the display, which passes it to the offer components; a purchase
 * comes back through that object and ends in Interact.
 */
#pragma once

#include <memory>

#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/SequentialOffers/BaseSequentialOffersDisplay.h"

namespace SolVendar::LiveOpsSdk {

// An "offer_container_group" element: hands the chain to its display; an offer bought in the
// chain interacts as SequentialOffers.
class SequentialOffersComponent final : public BaseLiveOpsPopupElementComponent<SequentialOffersManifest, SequentialOffersLayoutValue> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SequentialOffersComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::SequentialOffers; }

    Engine::Ref<BaseSequentialOffersDisplay> SequentialOffersDisplay;

protected:
    void PopulateInternal(const SequentialOffersLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                          const std::shared_ptr<ITime>& time) override {
        auto interactivity = std::make_shared<OfferBoughtLayoutInteractivity>();
        // The display shares ownership of the interactivity and may outlive this component, so the
        // handler holds a Ref and does nothing once the component is gone.
        interactivity->OnOfferBought
            .Connect([self = Engine::Ref<SequentialOffersComponent>(*this)](OfferBoughtLayoutInteractivity&) {
                if (SequentialOffersComponent* alive = self.Get()) alive->Interact();
            })
            .Detach();
        BaseSequentialOffersDisplay* display = SequentialOffersDisplay.Get();
        // Without a display the chain is left out with no error.
        if (!display) return;
        display->Populate(value.Offers, value.CurrentOfferPosition, interactivity, processDelegate, time);
        // Must follow Populate, as the layout works from the state stored there.
        display->HandleOffers();
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(SequentialOffersDisplay); }
};

} // namespace SolVendar::LiveOpsSdk
