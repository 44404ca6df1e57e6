#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivityFabric.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// The interactivity of a piggy-bank creative: the opt-in member, then the break-success
// member; offer, close and app-link presses do nothing.
class PiggyBankLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
public:
    PiggyBankLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<ILiveOpsLogger> logger);

    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(const std::shared_ptr<const CreativeModel>& creativeModel) override;

private:
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
