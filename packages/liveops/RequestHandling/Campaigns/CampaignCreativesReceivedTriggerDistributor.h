#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// Acknowledges an answer with at least one creative: logs "Creative models received(n)" and
// sends "creative_received" with "ids" in answer order through the locator's ITriggersFacade
// (and ILiveOpsLogger), both looked up at distribution time.
class CampaignCreativesReceivedTriggerDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
public:
    explicit CampaignCreativesReceivedTriggerDistributor(std::shared_ptr<IServiceLocator> serviceLocator);

    const std::shared_ptr<IServiceLocator>& ServiceLocator() const noexcept { return m_serviceLocator; }
    void SetServiceLocator(std::shared_ptr<IServiceLocator> serviceLocator) { m_serviceLocator = std::move(serviceLocator); }

    void Distribute(const LiveOpsCampaignsResponse& response) override;

private:
    std::shared_ptr<IServiceLocator> m_serviceLocator;
};

} // namespace SolVendar::LiveOpsSdk
