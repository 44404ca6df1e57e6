/*
 * Builds the composite for a piggy-bank creative from two members that share this fabric's
 * triggers facade and logger. Each call makes new members, so what the opt-in member remembers
 * about earlier presses belongs to one creative.
 */
#include "packages/liveops/Popup/LayoutInteractivity/PiggyBankLayoutInteractivityFabric.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/LayoutInteractivity/LayoutInteractivityComposite.h"
#include "packages/liveops/Popup/LayoutInteractivity/PiggyBreakSuccessTriggerLayoutInteractivity.h"
#include "packages/liveops/Popup/LayoutInteractivity/PiggyOptInLayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

PiggyBankLayoutInteractivityFabric::PiggyBankLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade,
                                                                       std::shared_ptr<ILiveOpsLogger> logger)
    : m_triggersFacade(std::move(triggersFacade)), m_logger(std::move(logger)) {
    if (!m_triggersFacade || !m_logger) throw Engine::ArgumentNullError("The piggy-bank interactivity fabric needs the triggers facade and a logger.");
}

std::shared_ptr<ILayoutInteractivity> PiggyBankLayoutInteractivityFabric::CreateLayoutInteractivity(
    const std::shared_ptr<const CreativeModel>& creativeModel) {
    // Neither member needs a proxy, as each checks the kind itself: PiggyBankContainer for the
    // opt-in, PiggyOfferContainer for the break. The kinds differ, so one press sends one trigger
    // at most. A null model is rejected by the members' constructors.
    return std::make_shared<LayoutInteractivityComposite>(std::vector<std::shared_ptr<ILayoutInteractivity>>{
        std::make_shared<PiggyOptInLayoutInteractivity>(creativeModel, m_triggersFacade, m_logger),
        std::make_shared<PiggyBreakSuccessTriggerLayoutInteractivity>(creativeModel, m_triggersFacade, m_logger)});
}

} // namespace SolVendar::LiveOpsSdk
