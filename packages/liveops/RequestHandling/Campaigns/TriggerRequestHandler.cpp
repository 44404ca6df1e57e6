/*
 * Drains the user's trigger queue to the campaigns endpoint, one batch at a time. HandleAsync
 * fixes the batch size before each send; SendAsync copies that many triggers from the front into
 * the body, posts it and, on success, pops as many from both the trigger queue and the queue of
 * waiting requests. The two queues are walked in step, so the front of one must belong to the
 * front of the other.
 */
#include "packages/liveops/RequestHandling/Campaigns/TriggerRequestHandler.h"

#include <algorithm>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Tasks/Delay.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"

namespace SolVendar::LiveOpsSdk {

TriggerRequestHandler::TriggerRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<LiveOpsUser> liveOpsUser,
                                             std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<IHttpClient> client,
                                             std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> responseDistributor,
                                             std::shared_ptr<IServiceLocator> serviceLocator)
    : BaseRequestHandler(completed, requestOrder, std::move(liveOpsLogger), std::move(client)),
      m_liveOpsUser(std::move(liveOpsUser)), m_responseDistributor(std::move(responseDistributor)),
      m_serviceLocator(std::move(serviceLocator)) {
    // The client parameter has been moved from by now, so the check reads it back through
    // Client().
    if (!Client() || !m_liveOpsUser || !m_responseDistributor || !m_serviceLocator)
        throw Engine::ArgumentNullError("The campaigns handler needs a client, the user, a distributor and the service locator.");
}

Engine::Task<> TriggerRequestHandler::HandleAsync() {
    // Without a current runtime the token is None, and no shutdown can then cut the retry wait
    // short.
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    const Engine::CancellationToken lifetime = runtime ? runtime->LifetimeToken() : Engine::CancellationToken::None();
    // The test comes last, so a run on an empty queue still posts one request, with an empty
    // trigger list.
    do {
        const bool sent = co_await SendAsync(m_liveOpsUser->TriggerQueue().size());
        // Ends with the runtime (the wait is cancelled).
        if (!sent) co_await Engine::Delay(RetryDelay, lifetime);
    } while (!m_liveOpsUser->TriggerQueue().empty());
}

Engine::Task<bool> TriggerRequestHandler::SendAsync(std::size_t count) {
    LiveOpsRequest request = m_serviceLocator->GetService<ILiveOpsRequestCreator<LiveOpsRequest>>()->Create();
    const auto& queue = m_liveOpsUser->TriggerQueue();
    // The body holds a copy, and count was taken before the wait. With 3 triggers queued and 2
    // more arriving during the send, 3 are sent and popped, and the 2 left make the loop run
    // again.
    request.Triggers.emplace(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
    auto answer = co_await Client()->SendAsync<LiveOpsRequest, LiveOpsCampaignsResponse, ErrorResponse>(
        "/api/v1/campaigns", HttpMethod::Post, request);
    if (!answer.IsSuccessful()) co_return false;

    m_liveOpsUser->ClearSentAttributes(request.Attributes);
    auto& triggers = m_liveOpsUser->TriggerQueue();
    auto& requests = m_liveOpsUser->TriggerRequestQueue();
    // Only this loop removes triggers, so the n sent ones are still the oldest.
    const std::size_t released = std::min({count, triggers.size(), requests.size()});
    for (std::size_t i = 0; i < released; ++i) {
        triggers.pop_front();
        // Copied out before the pop, because pop_front destroys the element. Complete then runs
        // with this pair already gone from both queues.
        const TriggerRequest delivered = requests.front();
        requests.pop_front();
        delivered.Complete(true);
    }
    // Saved before the answer is distributed, so an error thrown there cannot bring the delivered
    // triggers back into the saved queue.
    m_liveOpsUser->SaveTriggerQueue();
    m_responseDistributor->Distribute(*answer.Data);
    co_return true;
}

} // namespace SolVendar::LiveOpsSdk
