/*
 * Turns each interaction it receives into one trigger that carries the offer id fixed at
 * construction and the element's name.
 */
#include "packages/liveops/Popup/LayoutInteractivity/CreativeTriggerInteractivity.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Trigger/Triggers.h"

namespace SolVendar::LiveOpsSdk {

CreativeTriggerInteractivity::CreativeTriggerInteractivity(std::shared_ptr<ITriggersFacade> triggersFacade, std::int64_t offerId)
    : m_triggersFacade(std::move(triggersFacade)), m_offerId(offerId) {
    if (!m_triggersFacade) throw Engine::ArgumentNullError("The creative trigger interactivity needs the triggers facade.");
}

// The element's kind is ignored here, so the caller or a wrapper such as
// ElementTypeManifestInteractivityProxy decides which presses count.
void CreativeTriggerInteractivity::Interact(const std::string& layoutComponentInternalName, ElementTypeManifest) {
    m_triggersFacade->SendTrigger(CreativeActionTrigger(m_offerId, layoutComponentInternalName));
}

} // namespace SolVendar::LiveOpsSdk
