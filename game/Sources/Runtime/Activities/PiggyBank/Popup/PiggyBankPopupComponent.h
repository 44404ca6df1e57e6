#pragma once

#include <memory>
#include <optional>

#include "packages/liveops/Popup/Piggy/PiggyOfferComponents.h"

namespace Client::Runtime {

// The piggy popup's offer element (a part of "piggy_offer_container"): keeps the catalogue
// item that breaks the bank and the process delegate, for the popup's init and buy trees.
class PiggyBankPopupComponent final : public SolVendar::LiveOpsSdk::BasePiggyOfferContainerComponent {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PiggyBankPopupComponent>(*this); }

    // None until the popup is filled.
    const std::optional<SolVendar::LiveOpsSdk::ShopItem>& OfferContainerLayoutValue() const noexcept { return m_item; }
    const std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate>& LiveOpsProcessDelegate() const noexcept { return m_delegate; }

protected:
    void PopulateInternal(const SolVendar::LiveOpsSdk::PiggyOfferContainerLayoutValue& value,
                          const std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate>& processDelegate) override {
        m_item = value;
        m_delegate = processDelegate;
    }

private:
    std::optional<SolVendar::LiveOpsSdk::ShopItem> m_item;
    std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate> m_delegate;
};

} // namespace Client::Runtime
