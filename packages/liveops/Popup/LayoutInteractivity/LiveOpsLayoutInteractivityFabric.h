#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/AppLink/IAppLinkInvoker.h"
#include "packages/liveops/Expiration/ISequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivityFabric.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// The interactivity of a campaign creative, a composite in this order: the app link; one
// "creative_action" member behind the OfferContainer, AppLinkButton and CreativeClose
// filters; behind the SequentialOffers filter the chain's "creative_action" with position,
// index and iteration, then the stored position's increment.
class LiveOpsLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
public:
    LiveOpsLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<ILiveOpsLogger> logger,
                                     std::shared_ptr<IAppLinkInvoker> appLinkInvoker,
                                     std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> sequentialOffersCurrentPositionsExpiration);

    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(const std::shared_ptr<const CreativeModel>& creativeModel) override;

private:
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<IAppLinkInvoker> m_appLinkInvoker;
    std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> m_sequentialOffersCurrentPositionsExpiration;
};

} // namespace SolVendar::LiveOpsSdk
