#pragma once

#include "engine/Core/Event.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// Turns an offer container's interaction into OnOfferBought; other kinds are ignored.
class OfferBoughtLayoutInteractivity final : public ILayoutInteractivity {
public:
    void Interact(const std::string&, ElementTypeManifest type) override {
        if (type == ElementTypeManifest::OfferContainer) OnOfferBought.Invoke(*this);
    }

    Engine::Event<OfferBoughtLayoutInteractivity&> OnOfferBought;
};

} // namespace SolVendar::LiveOpsSdk
