#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/Offer/BaseOfferContainerComponent.h"
#include "packages/liveops/Popup/PopupClick.h"

namespace SolVendar::LiveOpsSdk {

// An offer: fills its parts in array order (a null or destroyed part is skipped) and buys the
// offer through the process delegate when its buy button calls OnBuyOfferUI.
class LiveOpsOfferContainerPopupComponent final
    : public BaseLiveOpsPopupElementComponent<OfferContainerManifest, OfferContainerLayoutValue> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LiveOpsOfferContainerPopupComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::OfferContainer; }

    std::vector<Engine::Ref<BaseOfferContainerComponent>> OfferContainerComponents;
    PopupClick BuyClick; // the buy button

    void Awake() override;

    // The purchase of the offer; on success the element interacts. Before Populate: nothing.
    void OnBuyOfferUI();

    const std::optional<OfferContainerLayoutValue>& Offer() const noexcept { return m_offer; }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                          const std::shared_ptr<ITime>& time) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& part : OfferContainerComponents) map.Remap(part);
        BuyClick.Remap(map);
    }

private:
    std::optional<OfferContainerLayoutValue> m_offer;
    std::shared_ptr<ILiveOpsProcessDelegate> m_processDelegate;
};

} // namespace SolVendar::LiveOpsSdk
