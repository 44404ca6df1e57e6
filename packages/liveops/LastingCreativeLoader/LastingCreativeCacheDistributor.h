#pragma once

#include <memory>
#include <optional>

#include "engine/Core/Errors.h"
#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// Keeps the last campaigns answer that carried "lasting_creatives" (an empty list too) whole
// in "/LiveOps/LastingCreatives.json". An answer without the set (absent or null, as the
// answer to the client's own "creative_received" follow-up) leaves the file as it is: it says
// nothing about the lasting creatives, so the stored set still stands after a restart.
class LastingCreativeCacheDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
public:
    explicit LastingCreativeCacheDistributor(std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> dataCache)
        : m_dataCache(std::move(dataCache)) {
        if (!m_dataCache) throw Engine::ArgumentNullError("The lasting-creative cache distributor needs its file cache.");
    }

    void Distribute(const LiveOpsCampaignsResponse& response) override {
        if (response.LastingCreativeModels) m_dataCache->CacheData(response);
    }

private:
    std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> m_dataCache;
};

} // namespace SolVendar::LiveOpsSdk
