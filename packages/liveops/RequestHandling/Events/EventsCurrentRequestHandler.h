#pragma once

#include <memory>
#include <optional>

#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"

namespace SolVendar::LiveOpsSdk {

// "/api/v2/events/current": a successful answer goes to the mediator, and is cached when it
// holds "events" (one without them leaves the cache); on a failure the cached events (none
// when empty) go there instead.
class EventsCurrentRequestHandler final : public BaseRequestHandler, public IEventsCurrentReceiver {
public:
    EventsCurrentRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                                std::shared_ptr<IHttpClient> client,
                                std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> dataCache,
                                std::shared_ptr<IServiceLocator> serviceLocator);

    void SetEventsCurrentReceivedMediator(std::shared_ptr<IMediator<EventsCurrentResponse>> mediator) override {
        m_mediator = std::move(mediator);
    }

protected:
    Engine::Task<> HandleAsync() override;

private:
    void Notify(std::optional<EventsCurrentResponse> response);

    std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> m_dataCache;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
    std::shared_ptr<IMediator<EventsCurrentResponse>> m_mediator;
};

} // namespace SolVendar::LiveOpsSdk
