/*
 * Reacts to PiggyOfferContainer interactions by sending a trigger with the creative's id, then
 * logging the element's name if logging is on.
 */
#include "packages/liveops/Popup/LayoutInteractivity/PiggyBreakSuccessTriggerLayoutInteractivity.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Trigger/Triggers.h"

namespace SolVendar::LiveOpsSdk {

PiggyBreakSuccessTriggerLayoutInteractivity::PiggyBreakSuccessTriggerLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel,
                                                                                         std::shared_ptr<ITriggersFacade> triggersFacade,
                                                                                         std::shared_ptr<ILiveOpsLogger> logger)
    : m_creativeModel(std::move(creativeModel)), m_triggersFacade(std::move(triggersFacade)), m_logger(std::move(logger)) {
    // Checked after the moves, so the members are tested, not the emptied parameters; Interact
    // relies on all three being set.
    if (!m_creativeModel || !m_triggersFacade || !m_logger)
        throw Engine::ArgumentNullError("The piggy break-success interactivity needs the creative model, the triggers facade and a logger.");
}

void PiggyBreakSuccessTriggerLayoutInteractivity::Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) {
    // The filter is here because PiggyBankLayoutInteractivityFabric adds this member without a
    // proxy, so other kinds arrive too.
    if (elementTypeManifest != ElementTypeManifest::PiggyOfferContainer) return;
    m_triggersFacade->SendTrigger(PiggyBreakSuccessTrigger(m_creativeModel->Id));
    // Asking first avoids building the message when logging is off; the trigger has been sent
    // either way.
    if (m_logger->Enabled())
        m_logger->Log("[SVDLiveOps][LayoutInteractivity][PiggyBank] Piggy bank " + layoutComponentInternalName + " break success interacted.");
}

} // namespace SolVendar::LiveOpsSdk
