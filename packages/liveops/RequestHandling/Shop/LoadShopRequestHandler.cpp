/*
 * Fetches the catalogue and records the outcome in the shared user, since the task itself carries
 * no value. One request object serves the whole run: it is sent, and on success its attributes are
 * the ones the user is told to clear.
 */
#include "packages/liveops/RequestHandling/Shop/LoadShopRequestHandler.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"
#include "packages/liveops/Network/Data/Responses.h"

namespace SolVendar::LiveOpsSdk {

LoadShopRequestHandler::LoadShopRequestHandler(bool completed, RequestOrder requestOrder,
                                               std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<IHttpClient> client,
                                               std::shared_ptr<LiveOpsUser> liveOpsUser,
                                               std::shared_ptr<IServiceLocator> serviceLocator)
    : BaseRequestHandler(completed, requestOrder, std::move(liveOpsLogger), std::move(client)),
      m_liveOpsUser(std::move(liveOpsUser)), m_serviceLocator(std::move(serviceLocator)) {
    if (!Client() || !m_liveOpsUser || !m_serviceLocator)
        throw Engine::ArgumentNullError("The catalogue handler needs a client, the user and the service locator.");
}

Engine::Task<> LoadShopRequestHandler::HandleAsync() {
    Logger()->Log("[SVDLiveOps] Load shop");
    // Kept until the answer is in, because the clearing below must name the attributes that were
    // sent, not those the user holds by then.
    const LiveOpsRequest request = m_serviceLocator->GetService<ILiveOpsRequestCreator<LiveOpsRequest>>()->Create();
    auto answer =
        co_await Client()->SendAsync<LiveOpsRequest, LiveOpsResponse, ErrorResponse>("/api/v1/catalog", HttpMethod::Post, request);
    const bool successful = answer.IsSuccessful();
    if (successful) {
        // A successful answer without a shop sets null, so the earlier catalogue is dropped.
        m_liveOpsUser->SetShop(answer.Data->shop ? std::make_shared<const Shop>(std::move(*answer.Data->shop)) : nullptr);
        m_liveOpsUser->ClearSentAttributes(request.Attributes);
    }
    // Outside the block so that a failed answer overwrites a true left by an earlier call.
    m_liveOpsUser->LastShopRequestWasSuccessful = successful;
}

} // namespace SolVendar::LiveOpsSdk
