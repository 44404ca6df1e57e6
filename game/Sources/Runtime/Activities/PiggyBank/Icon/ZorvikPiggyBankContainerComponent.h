#pragma once

#include <memory>
#include <optional>

#include "packages/liveops/Popup/Piggy/PiggyBankComponents.h"

namespace Client::Runtime {

// The game's part of a "piggy_bank_container": keeps the bank's amounts (accumulated, maximum,
// minimum break) and the process delegate the popup was filled with, for the icon's and the
// popup's trees to read.
class ZorvikPiggyBankContainerComponent final : public SolVendar::LiveOpsSdk::BasePiggyBankContainerComponent {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ZorvikPiggyBankContainerComponent>(*this); }

    // None until the popup is filled.
    const std::optional<SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue>& OfferContainerLayoutValue() const noexcept {
        return m_value;
    }
    const std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate>& LiveOpsProcessDelegate() const noexcept { return m_delegate; }

protected:
    void PopulateInternal(const SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue& value,
                          const std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate>& processDelegate) override {
        m_value = value;
        m_delegate = processDelegate;
    }

private:
    std::optional<SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue> m_value;
    std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate> m_delegate;
};

} // namespace Client::Runtime
