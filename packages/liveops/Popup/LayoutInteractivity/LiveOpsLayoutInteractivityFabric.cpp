#include "packages/liveops/Popup/LayoutInteractivity/LiveOpsLayoutInteractivityFabric.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/LayoutInteractivity/AppLinkLayoutInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/CreativeTriggerInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/ElementTypeManifestInteractivityProxy.h"
#include "packages/liveops/Popup/LayoutInteractivity/LayoutInteractivityComposite.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsLayoutInteractivityFabric::LiveOpsLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade,
                                                                   std::shared_ptr<ILiveOpsLogger> logger,
                                                                   std::shared_ptr<IAppLinkInvoker> appLinkInvoker)
    : m_triggersFacade(std::move(triggersFacade)), m_logger(std::move(logger)), m_appLinkInvoker(std::move(appLinkInvoker)) {
    if (!m_triggersFacade || !m_logger || !m_appLinkInvoker)
        throw Engine::ArgumentNullError("The live-ops interactivity fabric needs the triggers facade, a logger and an app-link invoker.");
}

std::shared_ptr<ILayoutInteractivity> LiveOpsLayoutInteractivityFabric::CreateLayoutInteractivity(
    const std::shared_ptr<const CreativeModel>& creativeModel) {
    if (!creativeModel) throw Engine::ArgumentNullError("An interactivity needs its creative model.");
    const auto creativeTrigger = std::make_shared<CreativeTriggerInteractivity>(m_triggersFacade, creativeModel->Id);
    std::vector<std::shared_ptr<ILayoutInteractivity>> members{
        std::make_shared<AppLinkLayoutInteractivity>(creativeModel, m_logger, m_appLinkInvoker),
        std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::OfferContainer, creativeTrigger),
        std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::AppLinkButton, creativeTrigger),
        std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::CreativeClose, creativeTrigger),
    };
    for (auto& member : SequentialOffersMembers(creativeModel, creativeTrigger)) members.push_back(std::move(member));
    return std::make_shared<LayoutInteractivityComposite>(std::move(members));
}

// SEQUENTIAL OFFERS, to be filled in when the sequential-offer interactivities are merged:
// it becomes two members, the SequentialOffers filter over
// SequentialOffersLayoutInteractivity(creativeModel, triggersFacade, logger), then
// SequentialOffersCurrentPositionCachingLayoutInteractivity(creativeModel,
// sequentialOffersCurrentPositionsExpiration) (a fourth constructor argument, the position
// store ISequentialOffersCurrentPositionsExpiration). Until then a bought sequential offer
// sends the plain "creative_action" of the creative.
std::vector<std::shared_ptr<ILayoutInteractivity>> LiveOpsLayoutInteractivityFabric::SequentialOffersMembers(
    const std::shared_ptr<const CreativeModel>&, const std::shared_ptr<ILayoutInteractivity>& creativeTrigger) const {
    return {std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::SequentialOffers, creativeTrigger)};
}

} // namespace SolVendar::LiveOpsSdk
