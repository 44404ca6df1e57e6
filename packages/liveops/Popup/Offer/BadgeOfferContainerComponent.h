/*
 * Declares the offer part whose PopulateInternal decides both its visibility and its label text
 * from the offer's sale.
 */
#pragma once

#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/Offer/BaseOfferContainerComponent.h"

namespace SolVendar::LiveOpsSdk {

// The MoreValue badge: "{percents − 100}%"; hidden for any other sale.
class BadgeOfferContainerComponent final : public BaseOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<BadgeOfferContainerComponent>(*this); }
    Engine::Ref<Engine::TextGraphic> percentText;

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) override;
    // Clone copies percentText along with the other members, so the copied reference has to pass
    // through the map here.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(percentText); }
};

} // namespace SolVendar::LiveOpsSdk
