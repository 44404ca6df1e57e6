#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"

namespace SolVendar::LiveOpsSdk {

// Registers an EventsLoaderResolver holding, under "OpenChestsEventsDataLoader", an events
// loader over the open-chests handler and its mediator.
class EventsLoadingInitialisation final {
public:
    EventsLoadingInitialisation(std::shared_ptr<IRequestHandler> openChestsRequestHandler,
                                std::shared_ptr<EventsCurrentReceivedMediator> openChestsEventsCurrentReceivedMediator);

    void Initialise(IServiceLocator& serviceLocator) const;

private:
    std::shared_ptr<IRequestHandler> m_openChestsRequestHandler;
    std::shared_ptr<EventsCurrentReceivedMediator> m_openChestsEventsCurrentReceivedMediator;
};

} // namespace SolVendar::LiveOpsSdk
