#pragma once

#include <memory>
#include <optional>

#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/Network/Data/Responses.h"

namespace SolVendar::LiveOpsSdk {

// The stored campaigns answer; none stored (or unreadable) loads as an answer with an empty
// "lasting_creatives" and no "creatives". Writes go through.
class LastingCreativeDataCacheProxy final : public IDataCache<std::optional<LiveOpsCampaignsResponse>> {
public:
    explicit LastingCreativeDataCacheProxy(std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> dataCache);

    std::optional<LiveOpsCampaignsResponse> LoadData() override;
    void CacheData(const std::optional<LiveOpsCampaignsResponse>& data) override { m_dataCache->CacheData(data); }

private:
    std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> m_dataCache;
};

} // namespace SolVendar::LiveOpsSdk
