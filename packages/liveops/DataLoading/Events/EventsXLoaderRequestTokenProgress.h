#pragma once

#include <memory>
#include <optional>

#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/DataLoading/Events/IEventsXLoader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/IServerAccessMonitor.h"
#include "packages/liveops/RequestHandling/RequestToken.h"

namespace SolVendar::LiveOpsSdk {

// With the init token free, the next link. While init runs, the events cache: at once when
// the run's first call failed and the cache holds events, else once init has been handled.
class EventsXLoaderRequestTokenProgress final : public BaseEventsXLoader {
public:
    EventsXLoaderRequestTokenProgress(std::shared_ptr<RequestToken> requestToken,
                                      std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> dataCache,
                                      std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                                      std::shared_ptr<ILiveOpsLogger> logger);

    Engine::Task<EventsCurrentResponsePtr> LoadDataAsync() override;

private:
    EventsCurrentResponsePtr LoadCache();

    std::shared_ptr<RequestToken> m_requestToken;
    std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> m_dataCache;
    std::shared_ptr<IServerAccessMonitor> m_serverAccessMonitor;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
