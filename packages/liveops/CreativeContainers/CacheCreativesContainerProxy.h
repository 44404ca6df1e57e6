#pragma once

#include <map>
#include <memory>
#include <optional>

#include "packages/liveops/CreativeContainers/CreativesCache.h"
#include "packages/liveops/CreativeContainers/ICreativeContainer.h"
#include "packages/liveops/DataCaching/IDataCache.h"

namespace SolVendar::LiveOpsSdk {

// Remembers each enqueued creative's model in a data cache until the creative is displayed
// (then the first model of its id leaves the cache); otherwise passes through.
class CacheCreativesContainerProxy final : public ICreativeContainer {
public:
    CacheCreativesContainerProxy(std::shared_ptr<ICreativeContainer> creativeContainer,
                                 std::shared_ptr<IDataCache<std::optional<CreativesCache>>> dataCache);

    std::vector<std::shared_ptr<Creative>> Creatives() const override { return m_creativeContainer->Creatives(); }
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override { m_creativeContainer->ReleaseCreative(creative); }
    void ReportFailedCreative(const CreativeModel& model) override { m_creativeContainer->ReportFailedCreative(model); }

private:
    void OnDisplayed(Creative& creative);

    std::shared_ptr<ICreativeContainer> m_creativeContainer;
    std::shared_ptr<IDataCache<std::optional<CreativesCache>>> m_dataCache;
    std::map<const Creative*, Engine::Connection> m_displayed;
};

} // namespace SolVendar::LiveOpsSdk
