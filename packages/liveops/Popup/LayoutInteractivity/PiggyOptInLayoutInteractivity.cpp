/*
 * Sends the opt-in trigger the first time a PiggyBankContainer element is pressed and remembers
 * the element's name, so later presses of it end in a log line. The memory lives in this object
 * and starts empty with each new one.
 */
#include "packages/liveops/Popup/LayoutInteractivity/PiggyOptInLayoutInteractivity.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "packages/liveops/Trigger/Triggers.h"

namespace SolVendar::LiveOpsSdk {

PiggyOptInLayoutInteractivity::PiggyOptInLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel,
                                                             std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<ILiveOpsLogger> logger)
    : m_creativeModel(std::move(creativeModel)), m_triggersFacade(std::move(triggersFacade)), m_logger(std::move(logger)) {
    if (!m_creativeModel || !m_triggersFacade || !m_logger)
        throw Engine::ArgumentNullError("The piggy opt-in interactivity needs the creative model, the triggers facade and a logger.");
}

void PiggyOptInLayoutInteractivity::Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) {
    if (elementTypeManifest != ElementTypeManifest::PiggyBankContainer) return;
    // The trigger carries only the creative's id, but repeats are told apart by element name:
    // presses of "a", "a" and "b" send two triggers with the same id.
    auto& sent = m_sentTriggerLayoutComponentInternalName;
    if (std::find(sent.begin(), sent.end(), layoutComponentInternalName) != sent.end()) {
        if (m_logger->Enabled())
            m_logger->Log("[SVDLiveOps][LayoutInteractivity][PiggyBank] Ignore Piggy Bank (" + layoutComponentInternalName + ") opt_in twice interacted.");
        return;
    }
    // Recorded before the trigger goes out, so a press arriving during SendTrigger, or after it
    // has thrown, already counts as a repeat.
    sent.push_back(layoutComponentInternalName);
    if (m_logger->Enabled())
        m_logger->Log("[SVDLiveOps][LayoutInteractivity][PiggyBank] Piggy Bank (" + layoutComponentInternalName + ") opt_in interacted.");
    m_triggersFacade->SendTrigger(PiggyOptInTrigger(m_creativeModel->Id));
}

} // namespace SolVendar::LiveOpsSdk
