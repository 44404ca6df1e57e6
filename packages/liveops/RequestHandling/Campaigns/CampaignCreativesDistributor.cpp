/*
 * Passes the creatives of a campaigns answer to a mediator, one notification for each.
 */
#include "packages/liveops/RequestHandling/Campaigns/CampaignCreativesDistributor.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

void CampaignCreativesDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    // Comes before the mediator check, so an absent list raises no error.
    if (!response.CreativeModels) return;
    if (!m_mediator) throw Engine::InvalidOperationError("The campaign creatives distributor has no mediator yet.");
    for (const CreativeModel& model : *response.CreativeModels)
        m_mediator->Notify(SenderOf(this), std::make_shared<CreativeModel>(model));
}

} // namespace SolVendar::LiveOpsSdk
