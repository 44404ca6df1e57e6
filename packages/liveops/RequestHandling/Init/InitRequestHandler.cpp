/*
 * Repeats the init request until one attempt goes through, waiting longer after each failure.
 * HandleAsync owns the loop, the error logging and the waits; AttemptAsync does one round of
 * building, sending and distributing. An error thrown in any of these steps counts as a failed
 * attempt.
 */
#include "packages/liveops/RequestHandling/Init/InitRequestHandler.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"

namespace SolVendar::LiveOpsSdk {

InitRequestHandler::InitRequestHandler(bool completed, RequestOrder requestOrder,
                                       std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<IHttpClient> client,
                                       std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> responseDistributor,
                                       std::shared_ptr<IServiceLocator> serviceLocator)
    : BaseRequestHandler(completed, requestOrder, std::move(liveOpsLogger), std::move(client)),
      m_responseDistributor(std::move(responseDistributor)), m_serviceLocator(std::move(serviceLocator)) {
    if (!Client() || !m_responseDistributor || !m_serviceLocator)
        throw Engine::ArgumentNullError("The init handler needs a client, a distributor and the service locator.");
}

Engine::Task<> InitRequestHandler::HandleAsync() {
    Logger()->Log(fmt::format("[SVDLiveOps] Init \"{}\"", Client()->Url().value_or("")));
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    const Engine::CancellationToken lifetime = runtime ? runtime->LifetimeToken() : Engine::CancellationToken::None();
    // The wait grows by one step per attempt: retry 0 waits 0 * 1000 + 1000 = 1000 ms, retry 2
    // waits 3000 ms.
    for (int retry = 0;; ++retry) {
        bool done = false;
        // The error is carried out of the catch block because C++ does not allow co_await inside a
        // handler, and the wait has to follow a failure of either kind.
        std::exception_ptr error;
        try {
            done = co_await AttemptAsync();
        } catch (...) {
            error = std::current_exception();
        }
        if (error) Engine::Log::Exception(error, "[SVDLiveOps] Init");
        // After an error done is still false, so the loop goes on to the wait.
        if (done) co_return;
        // Ends with the runtime (the wait is cancelled).
        co_await Engine::Delay(std::chrono::milliseconds(retry * RetryStep + RetryStep), lifetime);
    }
}

Engine::Task<bool> InitRequestHandler::AttemptAsync() {
    LiveOpsRequest request = m_serviceLocator->GetService<ILiveOpsRequestCreator<LiveOpsRequest>>()->Create();
    auto answer = co_await Client()->SendAsync<LiveOpsRequest, InitResponse, ErrorResponse>("/api/v2/init", HttpMethod::Post,
                                                                                           request);
    if (!answer.IsSuccessful()) co_return false;
    // The body goes along so that distributors can see which attributes were sent. If a
    // distributor throws, the whole request is sent again, so those that ran before it may handle
    // a further answer and must bear being repeated.
    m_responseDistributor->Distribute(InitResponseWithRequest(std::move(*answer.Data), std::move(request)));
    co_return true;
}

} // namespace SolVendar::LiveOpsSdk
