#pragma once

#include <memory>
#include <optional>

#include "engine/Core/Event.h"
#include "packages/liveops/CreativeContainers/LastingCreativeContainer.h"
#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/LastingCreativeLoader/ILastingCreativeModelCompiler.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// Turns campaigns answers into sets of lasting creatives.
// - Distribute: an answer with "lasting_creatives" (empty too) is kept as CachedResponse and
//   LastingCreativeModelsAvailable is raised; others change nothing.
// - DistributeCachedResponse:
//   1. CachedResponse, else the stored answer (nothing: stop; no "lasting_creatives": none);
//   2. each lasting creative copied (deeply) and compiled; one without a creative or an icon is
//      dropped with an error line;
//   3. the copies to the container as its new set;
//   4. per lasting creative its icon, creative and shop creative (when present) to the
//      mediator, this distributor as sender. Each call makes new model objects, so a part
//      notified again is a new turn for a new set.
class LastingCreativeDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse>, public ICreativeReceiver {
public:
    LastingCreativeDistributor(std::shared_ptr<ILastingCreativeModelCompiler> lastingCreativeModelCompiler,
                               std::shared_ptr<LiveOpsSdk::LastingCreativeContainer> lastingCreativeContainer,
                               std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> dataCache,
                               std::shared_ptr<ILiveOpsLogger> logger);

    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) override {
        m_mediator = std::move(mediator);
    }
    void Distribute(const LiveOpsCampaignsResponse& response) override;
    void DistributeCachedResponse();

    // The last answer that carried lasting creatives; null before one.
    const std::shared_ptr<const LiveOpsCampaignsResponse>& CachedResponse() const noexcept { return m_cachedResponse; }

    Engine::Event<LastingCreativeDistributor&> LastingCreativeModelsAvailable;

private:
    std::shared_ptr<ILastingCreativeModelCompiler> m_compiler;
    std::shared_ptr<LiveOpsSdk::LastingCreativeContainer> m_container;
    std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> m_dataCache;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<IMediator<CreativeModel>> m_mediator;
    std::shared_ptr<const LiveOpsCampaignsResponse> m_cachedResponse;
};

} // namespace SolVendar::LiveOpsSdk
