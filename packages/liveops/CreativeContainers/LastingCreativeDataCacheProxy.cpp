#include "packages/liveops/CreativeContainers/LastingCreativeDataCacheProxy.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

LastingCreativeDataCacheProxy::LastingCreativeDataCacheProxy(std::shared_ptr<IDataCache<std::optional<LiveOpsCampaignsResponse>>> dataCache)
    : m_dataCache(std::move(dataCache)) {
    if (!m_dataCache) throw Engine::ArgumentNullError("The lasting creative cache proxy needs a data cache.");
}

std::optional<LiveOpsCampaignsResponse> LastingCreativeDataCacheProxy::LoadData() {
    auto stored = m_dataCache->LoadData();
    if (stored) return stored;
    LiveOpsCampaignsResponse empty;
    // Gives the optional list a value, so it is present with no entries instead of absent.
    empty.LastingCreativeModels.emplace();
    return empty;
}

} // namespace SolVendar::LiveOpsSdk
