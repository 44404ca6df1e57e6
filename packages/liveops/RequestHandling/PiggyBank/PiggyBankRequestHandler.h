#pragma once

#include <memory>

#include "packages/liveops/CreativeContainers/ICreativeContainer.h"
#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"
#include "packages/liveops/RequestHandling/PiggyBank/PiggyBankCreativeModelsDistributor.h"

namespace SolVendar::LiveOpsSdk {

// "/api/v1/piggy_banks/current": a piggy bank with both creatives goes to the distributor;
// anything else (a failure included) puts two nulls into the piggy-bank container.
class PiggyBankRequestHandler final : public BaseRequestHandler {
public:
    PiggyBankRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                            std::shared_ptr<IHttpClient> client,
                            std::shared_ptr<PiggyBankCreativeModelsDistributor> piggyBankCreativeModelsDistributor,
                            std::shared_ptr<ICreativeContainer> creativeContainer, std::shared_ptr<IServiceLocator> serviceLocator);

protected:
    Engine::Task<> HandleAsync() override;

private:
    std::shared_ptr<PiggyBankCreativeModelsDistributor> m_piggyBankCreativeModelsDistributor;
    std::shared_ptr<ICreativeContainer> m_creativeContainer;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
};

} // namespace SolVendar::LiveOpsSdk
