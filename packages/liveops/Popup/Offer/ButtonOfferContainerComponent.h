#pragma once

#include "engine/Ui/Button.h"
#include "packages/liveops/Popup/Offer/BaseOfferContainerComponent.h"

namespace SolVendar::LiveOpsSdk {

// The buy button of an Ads offer: interactable exactly while a rewarded video is cached,
// checked every frame. Other offers leave the button alone.
class ButtonOfferContainerComponent final : public BaseOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ButtonOfferContainerComponent>(*this); }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override;
    void Update() override;

private:
    Engine::Ref<Engine::Button> m_button;
    std::shared_ptr<ILiveOpsProcessDelegate> m_processDelegate;
    bool m_isAds = false;
};

} // namespace SolVendar::LiveOpsSdk
