#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

// "/api/v1/catalog": on success the catalogue and the acknowledged attributes go into the
// user; the user's success flag is set in every case (a failure keeps the old catalogue).
class LoadShopRequestHandler final : public BaseRequestHandler {
public:
    LoadShopRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                           std::shared_ptr<IHttpClient> client, std::shared_ptr<LiveOpsUser> liveOpsUser,
                           std::shared_ptr<IServiceLocator> serviceLocator);

protected:
    Engine::Task<> HandleAsync() override;

private:
    std::shared_ptr<LiveOpsUser> m_liveOpsUser;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
};

} // namespace SolVendar::LiveOpsSdk
