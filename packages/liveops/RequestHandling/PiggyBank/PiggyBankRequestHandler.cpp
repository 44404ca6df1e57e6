/*
 * Posts a request for the current piggy bank and ends in one of two ways: the model moves on to
 * the distributor, or the creative container gets two empty entries. The constructor checks the
 * collaborators once, so HandleAsync uses them without further tests. The request is built anew
 * for each run through the service locator.
 */
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankRequestHandler.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"

namespace SolVendar::LiveOpsSdk {

PiggyBankRequestHandler::PiggyBankRequestHandler(bool completed, RequestOrder requestOrder,
                                                 std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<IHttpClient> client,
                                                 std::shared_ptr<PiggyBankCreativeModelsDistributor> piggyBankCreativeModelsDistributor,
                                                 std::shared_ptr<ICreativeContainer> creativeContainer,
                                                 std::shared_ptr<IServiceLocator> serviceLocator)
    : BaseRequestHandler(completed, requestOrder, std::move(liveOpsLogger), std::move(client)),
      m_piggyBankCreativeModelsDistributor(std::move(piggyBankCreativeModelsDistributor)),
      m_creativeContainer(std::move(creativeContainer)), m_serviceLocator(std::move(serviceLocator)) {
    // The parameters have been moved from by now, so the test reads the members and Client()
    // instead.
    if (!Client() || !m_piggyBankCreativeModelsDistributor || !m_creativeContainer || !m_serviceLocator)
        throw Engine::ArgumentNullError("The piggy-bank handler needs a client, its distributor, its container and the service locator.");
}

Engine::Task<> PiggyBankRequestHandler::HandleAsync() {
    const LiveOpsRequest request = m_serviceLocator->GetService<ILiveOpsRequestCreator<LiveOpsRequest>>()->Create();
    auto answer = co_await Client()->SendAsync<LiveOpsRequest, PiggyBankResponse, ErrorResponse>("/api/v1/piggy_banks/current",
                                                                                                HttpMethod::Post, request);
    // The order matters: Data is read only after success, and PiggyBank before its creatives. A
    // bank with just one of the two creatives is treated like a failed call.
    if (answer.IsSuccessful() && answer.Data->PiggyBank && answer.Data->PiggyBank->PiggyCreativeModel &&
        answer.Data->PiggyBank->PiggyIconCreativeModel) {
        // The bank is moved out of the answer, and the return keeps the two nulls below from being
        // queued as well.
        m_piggyBankCreativeModelsDistributor->Distribute(std::move(*answer.Data->PiggyBank));
        co_return;
    }
    m_creativeContainer->EnqueueCreative(nullptr);
    m_creativeContainer->EnqueueCreative(nullptr);
}

} // namespace SolVendar::LiveOpsSdk
