/*
 * Posts the chests to open once and reports the outcome, with no retry. HandleAsync takes the body
 * from the request creator, sends it and gives the distributor either the answer's data or an
 * empty value, so both outcomes travel the same way.
 */
#include "packages/liveops/RequestHandling/Chests/OpenChestsRequestHandler.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"
#include "packages/liveops/RequestHandling/HttpStatusName.h"

namespace SolVendar::LiveOpsSdk {

OpenChestsRequestHandler::OpenChestsRequestHandler(bool completed, RequestOrder requestOrder,
                                                   std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                                                   std::shared_ptr<IHttpClient> client,
                                                   std::shared_ptr<OpenChestResponseDistributor> responseDistributor,
                                                   std::shared_ptr<IServiceLocator> serviceLocator)
    : BaseRequestHandler(completed, requestOrder, std::move(liveOpsLogger), std::move(client)),
      m_responseDistributor(std::move(responseDistributor)), m_serviceLocator(std::move(serviceLocator)) {
    // Checked through Client() because the parameter was already moved into the base.
    if (!Client() || !m_responseDistributor || !m_serviceLocator)
        throw Engine::ArgumentNullError("The open-chests handler needs a client, a distributor and the service locator.");
}

Engine::Task<> OpenChestsRequestHandler::HandleAsync() {
    // The creator is looked up and run on each invocation, so the body is built when the handler
    // runs and not when it is constructed.
    const OpenChestRequest request = m_serviceLocator->GetService<ILiveOpsRequestCreator<OpenChestRequest>>()->Create();
    auto answer = co_await Client()->SendAsync<OpenChestRequest, EventsCurrentResponse, ErrorResponse>(
        "/api/v2/events/open_chests", HttpMethod::Post, request);
    if (!answer.IsSuccessful())
        Logger()->LogError(fmt::format("[SVDLiveOps] OpenChestsRequestHandler failed with http status code {}.",
                                       HttpStatusName(answer.HttpStatusCode)));
    // Called after a failure too: the empty value is what lets a listener stop waiting for this
    // answer.
    m_responseDistributor->Distribute(answer.IsSuccessful() ? answer.Data : std::nullopt);
}

} // namespace SolVendar::LiveOpsSdk
