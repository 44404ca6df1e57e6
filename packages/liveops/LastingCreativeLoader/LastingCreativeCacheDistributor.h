#pragma once

#include <memory>
#include <optional>

#include "engine/Core/Errors.h"
#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// Keeps every campaigns answer whole ("/LiveOps/LastingCreatives.json"), also one without
// lasting creatives.
class LastingCreativeCacheDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
public:
    explicit LastingCreativeCacheDistributor(std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> dataCache)
        : m_dataCache(std::move(dataCache)) {
        if (!m_dataCache) throw Engine::ArgumentNullError("The lasting-creative cache distributor needs its file cache.");
    }

    void Distribute(const LiveOpsCampaignsResponse& response) override { m_dataCache->CacheData(response); }

private:
    std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> m_dataCache;
};

} // namespace SolVendar::LiveOpsSdk
