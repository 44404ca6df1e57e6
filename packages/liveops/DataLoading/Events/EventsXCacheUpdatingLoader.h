#pragma once

#include <memory>

#include "packages/liveops/DataLoading/Events/IEventsXLoader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/IServerAccessMonitor.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"

namespace SolVendar::LiveOpsSdk {

// The next link's result; when its call did not reach the service, a background refresh
// (one at a time) calls the events handler every second until a call does. The refresh
// clears its flag however it ends; an error in a round is logged and the next round follows.
class EventsXCacheUpdatingLoader final : public BaseEventsXLoader,
                                         public std::enable_shared_from_this<EventsXCacheUpdatingLoader> {
public:
    static constexpr int RefreshDelay = 1000; // ms

    EventsXCacheUpdatingLoader(std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                               std::shared_ptr<IRequestHandler> eventsRequestHandler, std::shared_ptr<ILiveOpsLogger> logger);

    Engine::Task<EventsCurrentResponsePtr> LoadDataAsync() override;
    bool ShouldLoop() const noexcept { return true; }
    bool Updating() const noexcept { return m_eventsXCacheUpdating; }

private:
    static Engine::Task<> StartEventsXCacheUpdatingAsync(std::shared_ptr<EventsXCacheUpdatingLoader> self);

    std::shared_ptr<IServerAccessMonitor> m_serverAccessMonitor;
    std::shared_ptr<IRequestHandler> m_eventsRequestHandler;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    bool m_eventsXCacheUpdating = false;
};

} // namespace SolVendar::LiveOpsSdk
