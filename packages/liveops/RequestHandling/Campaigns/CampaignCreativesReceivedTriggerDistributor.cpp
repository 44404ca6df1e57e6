/*
 * Reports the creatives of an answer with one log line and one trigger that carries all their ids,
 * using services looked up for that answer.
 */
#include "packages/liveops/RequestHandling/Campaigns/CampaignCreativesReceivedTriggerDistributor.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// A null locator is accepted here and can be replaced through SetServiceLocator; Distribute checks
// it.
CampaignCreativesReceivedTriggerDistributor::CampaignCreativesReceivedTriggerDistributor(std::shared_ptr<IServiceLocator> serviceLocator)
    : m_serviceLocator(std::move(serviceLocator)) {}

void CampaignCreativesReceivedTriggerDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    // Tested first, so an answer without creatives needs neither locator nor services.
    if (!response.CreativeModels || response.CreativeModels->empty()) return;
    if (!m_serviceLocator) throw Engine::InvalidOperationError("The creative-received distributor has no service locator.");
    const auto logger = m_serviceLocator->GetService<ILiveOpsLogger>();
    const auto triggersFacade = m_serviceLocator->GetService<ITriggersFacade>();
    // Both are checked before anything is logged, so a missing facade leaves no line about a
    // receipt.
    if (!logger || !triggersFacade) throw Engine::InvalidOperationError("The creative-received distributor needs the logger and the triggers facade.");

    logger->Log(fmt::format("[SVDLiveOps] Creative models received({})", response.CreativeModels->size()));
    Engine::Json ids = Engine::Json::array();
    // Creatives with ids 7 and 9 give "ids" as [7, 9].
    for (const CreativeModel& model : *response.CreativeModels) ids.push_back(model.Id);
    std::map<std::string, Engine::Json> arguments;
    arguments.emplace("ids", std::move(ids));
    triggersFacade->SendTrigger("creative_received", TriggerArguments(std::move(arguments)));
}

} // namespace SolVendar::LiveOpsSdk
