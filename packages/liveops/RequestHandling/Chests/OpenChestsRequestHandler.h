#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"
#include "packages/liveops/RequestHandling/Chests/OpenChestResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// "/api/v2/events/open_chests" with the pending chests; the answer's data, or none after a
// failure (logged with its status), goes to the distributor. Failed chests are not kept.
class OpenChestsRequestHandler final : public BaseRequestHandler {
public:
    OpenChestsRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                             std::shared_ptr<IHttpClient> client, std::shared_ptr<OpenChestResponseDistributor> responseDistributor,
                             std::shared_ptr<IServiceLocator> serviceLocator);

protected:
    Engine::Task<> HandleAsync() override;

private:
    std::shared_ptr<OpenChestResponseDistributor> m_responseDistributor;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
};

} // namespace SolVendar::LiveOpsSdk
