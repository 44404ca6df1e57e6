/*
 * Joins the events chain to the request handler at one end and to the general data loader
 * interface at the other. EventsXLoader ends a chain by running the handler and reading the
 * response it left in the mediator, while EventsXDataLoader wraps the chain's first link for
 * callers that expect an IDataLoader.
 */
#pragma once

#include <memory>

#include "engine/Core/Errors.h"
#include "packages/liveops/DataLoading/Events/IEventsXLoader.h"
#include "packages/liveops/DataLoading/IDataLoader.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"

namespace SolVendar::LiveOpsSdk {

// The end of a chain: one run of the handler, then what its mediator holds.
class EventsXLoader final : public BaseEventsXLoader, public IDataLoader<EventsCurrentResponsePtr> {
public:
    EventsXLoader(std::shared_ptr<IRequestHandler> eventsRequestHandler,
                  std::shared_ptr<EventsCurrentReceivedMediator> eventsCurrentReceivedMediator)
        : m_eventsRequestHandler(std::move(eventsRequestHandler)),
          m_eventsCurrentReceivedMediator(std::move(eventsCurrentReceivedMediator)) {
        if (!m_eventsRequestHandler || !m_eventsCurrentReceivedMediator)
            throw Engine::ArgumentNullError("The events loader needs a handler and its mediator.");
    }

    // This one method overrides LoadDataAsync of both bases. It does not call the base version, so
    // a link added with SetNext would not run.
    Engine::Task<EventsCurrentResponsePtr> LoadDataAsync() override {
        // The handler must finish before the mediator is read, or the caller would get the
        // response of an earlier run. An exception from the handler passes through and the
        // mediator is not read.
        co_await m_eventsRequestHandler->InvokeAsync();
        co_return m_eventsCurrentReceivedMediator->EventsCurrentResponse();
    }

private:
    std::shared_ptr<IRequestHandler> m_eventsRequestHandler;
    std::shared_ptr<EventsCurrentReceivedMediator> m_eventsCurrentReceivedMediator;
};

// A chain seen as a data loader.
class EventsXDataLoader final : public IDataLoader<EventsCurrentResponsePtr> {
public:
    explicit EventsXDataLoader(std::shared_ptr<IEventsXLoader> loader) : m_loader(std::move(loader)) {
        if (!m_loader) throw Engine::ArgumentNullError("The events data loader needs a chain.");
    }
    Engine::Task<EventsCurrentResponsePtr> LoadDataAsync() override { return m_loader->LoadDataAsync(); }

private:
    std::shared_ptr<IEventsXLoader> m_loader;
};

} // namespace SolVendar::LiveOpsSdk
