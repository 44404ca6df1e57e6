#pragma once

#include <memory>

#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// A catalogue payment goes out with one "gacha_chest_received" per "gacha_box" content of the
// item, in one sending; everything else is forwarded unchanged.
class TriggersFacadeProxy final : public ITriggersFacade {
public:
    explicit TriggersFacadeProxy(std::shared_ptr<ITriggersFacade> triggersFacade);

    TriggerRequest SendTrigger(const std::string& name, const TriggerArguments& arguments) override;
    // For a ShopItemPaymentSuccessTrigger: the payment's request.
    TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) override;
    std::vector<TriggerRequest> SendTriggers(const TriggerList& triggers) override;

private:
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
};

} // namespace SolVendar::LiveOpsSdk
