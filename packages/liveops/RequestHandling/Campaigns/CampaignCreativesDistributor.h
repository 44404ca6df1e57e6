#pragma once

#include <memory>

#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// Each of the answer's "creatives" (none when absent), in order, to the mediator with this
// distributor as sender. Distributing before a mediator is set is an error.
class CampaignCreativesDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse>, public ICreativeReceiver {
public:
    CampaignCreativesDistributor() = default;

    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) override {
        m_mediator = std::move(mediator);
    }
    void Distribute(const LiveOpsCampaignsResponse& response) override;

private:
    std::shared_ptr<IMediator<CreativeModel>> m_mediator;
};

} // namespace SolVendar::LiveOpsSdk
