#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

// "/api/v1/campaigns": drains the trigger queue. One run:
// 1. n = the queue's length now (0 too); one send of the n oldest triggers;
// 2. a failed send waits RetryDelay;
// 3. again while the queue is not empty.
// A successful send acknowledges the sent attributes, releases the n triggers (their requests
// complete with true), writes the queue file once, then distributes the answer. A failed send
// changes nothing; triggers queued during a send stay behind the sent ones.
class TriggerRequestHandler final : public BaseRequestHandler {
public:
    static constexpr std::chrono::milliseconds RetryDelay{1000};

    TriggerRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<LiveOpsUser> liveOpsUser,
                          std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<IHttpClient> client,
                          std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> responseDistributor,
                          std::shared_ptr<IServiceLocator> serviceLocator);

protected:
    Engine::Task<> HandleAsync() override;

private:
    // Whether the send succeeded.
    Engine::Task<bool> SendAsync(std::size_t count);

    std::shared_ptr<LiveOpsUser> m_liveOpsUser;
    std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> m_responseDistributor;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
};

} // namespace SolVendar::LiveOpsSdk
