/*
 * Fetches the current events and falls back to the cached ones when the request fails. Either way
 * HandleAsync ends in one call of Notify, so the mediator cannot tell from the call itself whether
 * the events are new or cached.
 */
#include "packages/liveops/RequestHandling/Events/EventsCurrentRequestHandler.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"

namespace SolVendar::LiveOpsSdk {

EventsCurrentRequestHandler::EventsCurrentRequestHandler(
    bool completed, RequestOrder requestOrder, std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<IHttpClient> client,
    std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> dataCache, std::shared_ptr<IServiceLocator> serviceLocator)
    : BaseRequestHandler(completed, requestOrder, std::move(liveOpsLogger), std::move(client)),
      m_dataCache(std::move(dataCache)), m_serviceLocator(std::move(serviceLocator)) {
    if (!Client() || !m_dataCache || !m_serviceLocator)
        throw Engine::ArgumentNullError("The events handler needs a client, the events cache and the service locator.");
}

Engine::Task<> EventsCurrentRequestHandler::HandleAsync() {
    const LiveOpsRequest request = m_serviceLocator->GetService<ILiveOpsRequestCreator<LiveOpsRequest>>()->Create();
    auto answer = co_await Client()->SendAsync<LiveOpsRequest, EventsCurrentResponse, ErrorResponse>(
        "/api/v2/events/current", HttpMethod::Post, request);
    if (answer.IsSuccessful()) {
        // Must come before Notify, which moves the data out of the answer; in the other order the
        // cache would be given a moved-from value.
        if (answer.Data->Events) m_dataCache->CacheData(answer.Data);
        Notify(std::move(answer.Data));
    } else {
        Notify(m_dataCache->LoadData());
    }
}

void EventsCurrentRequestHandler::Notify(std::optional<EventsCurrentResponse> response) {
    // Without a mediator the response is dropped, but a successful answer has been cached by then.
    if (!m_mediator) return;
    // No response, as when the request failed and the cache is empty, arrives as a null pointer.
    m_mediator->Notify(SenderOf(this), response ? std::make_shared<EventsCurrentResponse>(std::move(*response)) : nullptr);
}

} // namespace SolVendar::LiveOpsSdk
