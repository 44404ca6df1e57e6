/*
 * Assembles the members that answer presses in a campaign creative and returns them as one
 * composite. Each call makes new members around the given model, while the triggers facade,
 * logger, app-link invoker and position store are shared by the creatives this fabric serves. Some
 * members sit behind a filter on the element's kind; the app-link and position-caching members are
 * added bare and receive each press.
 */
#include "packages/liveops/Popup/LayoutInteractivity/LiveOpsLayoutInteractivityFabric.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/LayoutInteractivity/AppLinkLayoutInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/CreativeTriggerInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/ElementTypeManifestInteractivityProxy.h"
#include "packages/liveops/Popup/LayoutInteractivity/LayoutInteractivityComposite.h"
#include "packages/liveops/Popup/LayoutInteractivity/SequentialOffersCurrentPositionCachingLayoutInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/SequentialOffersLayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsLayoutInteractivityFabric::LiveOpsLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade,
                                                                   std::shared_ptr<ILiveOpsLogger> logger,
                                                                   std::shared_ptr<IAppLinkInvoker> appLinkInvoker,
                                                                   std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> sequentialOffersCurrentPositionsExpiration)
    : m_triggersFacade(std::move(triggersFacade)), m_logger(std::move(logger)), m_appLinkInvoker(std::move(appLinkInvoker)),
      m_sequentialOffersCurrentPositionsExpiration(std::move(sequentialOffersCurrentPositionsExpiration)) {
    // The members are tested rather than the parameters, which the moves above have already
    // emptied.
    if (!m_triggersFacade || !m_logger || !m_appLinkInvoker || !m_sequentialOffersCurrentPositionsExpiration)
        throw Engine::ArgumentNullError(
            "The live-ops interactivity fabric needs the triggers facade, a logger, an app-link invoker and the sequential offers' position store.");
}

std::shared_ptr<ILayoutInteractivity> LiveOpsLayoutInteractivityFabric::CreateLayoutInteractivity(
    const std::shared_ptr<const CreativeModel>& creativeModel) {
    // Must come before the next line, which reads the model's Id.
    if (!creativeModel) throw Engine::ArgumentNullError("An interactivity needs its creative model.");
    // One object serves the three proxies below. A press has a single kind, so at most one of them
    // lets it through and a press sends this trigger once at most.
    const auto creativeTrigger = std::make_shared<CreativeTriggerInteractivity>(m_triggersFacade, creativeModel->Id);
    // List order is call order. On a SequentialOffers press the chain member sends its trigger
    // from its own in-memory position first, and only then does the caching member advance the
    // stored one.
    std::vector<std::shared_ptr<ILayoutInteractivity>> members{
        std::make_shared<AppLinkLayoutInteractivity>(creativeModel, m_logger, m_appLinkInvoker),
        std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::OfferContainer, creativeTrigger),
        std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::AppLinkButton, creativeTrigger),
        std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::CreativeClose, creativeTrigger),
        std::make_shared<ElementTypeManifestInteractivityProxy>(
            ElementTypeManifest::SequentialOffers, std::make_shared<SequentialOffersLayoutInteractivity>(creativeModel, m_triggersFacade, m_logger)),
        std::make_shared<SequentialOffersCurrentPositionCachingLayoutInteractivity>(creativeModel, m_sequentialOffersCurrentPositionsExpiration),
    };
    // Moving hands the list over without copying the shared pointers.
    return std::make_shared<LayoutInteractivityComposite>(std::move(members));
}

} // namespace SolVendar::LiveOpsSdk
