#pragma once

#include <string>

#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/Offer/BaseOfferContainerComponent.h"

namespace SolVendar::LiveOpsSdk {

// Shows a store product's price on `label`. A price whose characters the label's font lacks
// (after adding glyphs when the font can) shows "{ISO code} {price}" and logs the characters.
void ShowStorePrice(Engine::TextGraphic* label, const std::string& storeProductId, ILiveOpsProcessDelegate& processDelegate);

// A label showing a store product's price (ShowStorePrice); the part shows itself.
class BasePriceOfferContainerComponent : public BaseOfferContainerComponent {
public:
    Engine::Ref<Engine::TextGraphic> priceText;

protected:
    void PopulatePrice(const std::string& storeProductId, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate);
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(priceText); }
};

// The price paid now (the sale's when it has one); shown for store-priced offers only.
class PriceOfferContainerComponent final : public BasePriceOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PriceOfferContainerComponent>(*this); }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override;
};

// The regular price of a PriceCut offer; hidden for any other sale.
class PreviousPriceOfferContainerComponent final : public BasePriceOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PreviousPriceOfferContainerComponent>(*this); }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override;
};

} // namespace SolVendar::LiveOpsSdk
