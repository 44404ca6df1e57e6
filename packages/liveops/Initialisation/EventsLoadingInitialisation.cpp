/*
 * Builds an events loader from the handler and mediator given at construction and puts it, inside
 * a new resolver, into the service locator.
 */
#include "packages/liveops/Initialisation/EventsLoadingInitialisation.h"

#include "packages/liveops/DataLoading/Events/EventsLoaderResolver.h"
#include "packages/liveops/DataLoading/Events/EventsXLoader.h"
#include "packages/liveops/DataLoading/Events/OpenChestsEventsDataLoader.h"

namespace SolVendar::LiveOpsSdk {

EventsLoadingInitialisation::EventsLoadingInitialisation(
    std::shared_ptr<IRequestHandler> openChestsRequestHandler,
    std::shared_ptr<EventsCurrentReceivedMediator> openChestsEventsCurrentReceivedMediator)
    : m_openChestsRequestHandler(std::move(openChestsRequestHandler)),
      m_openChestsEventsCurrentReceivedMediator(std::move(openChestsEventsCurrentReceivedMediator)) {}

// The members are copied into the loader, not moved, so each call makes a new resolver and loader
// over the same shared handler and mediator.
void EventsLoadingInitialisation::Initialise(IServiceLocator& serviceLocator) const {
    auto resolver = std::make_shared<EventsLoaderResolver>();
    // The loader is added before the resolver is registered, so whoever gets the service finds it
    // already filled.
    resolver->AddEventsLoader(std::string(OpenChestsEventsDataLoader::EventLoaderResolveToken),
                              std::make_shared<EventsXLoader>(m_openChestsRequestHandler, m_openChestsEventsCurrentReceivedMediator));
    serviceLocator.RegisterService<EventsLoaderResolver>(std::move(resolver));
}

} // namespace SolVendar::LiveOpsSdk
