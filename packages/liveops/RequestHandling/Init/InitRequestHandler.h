#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"
#include "packages/liveops/RequestHandling/Init/InitResponseWithRequest.h"

namespace SolVendar::LiveOpsSdk {

// POSTs a fresh body to "/api/v2/init" until an answer is successful and has been
// distributed. After the n-th unsuccessful attempt (an unsuccessful answer or an error, the
// latter written to the exception log) it waits 1000 * (n + 1) ms; there is no limit.
class InitRequestHandler final : public BaseRequestHandler {
public:
    static constexpr int RetryStep = 1000; // ms

    InitRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                       std::shared_ptr<IHttpClient> client,
                       std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> responseDistributor,
                       std::shared_ptr<IServiceLocator> serviceLocator);

protected:
    Engine::Task<> HandleAsync() override;

private:
    // Whether this attempt's answer was successful and distributed.
    Engine::Task<bool> AttemptAsync();

    std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> m_responseDistributor;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
};

} // namespace SolVendar::LiveOpsSdk
