/*
 * Holds the services a popup hands to a part without a layout element, and passes presses on to
 * the interactivity under an empty name; a later Populate replaces both services.
 */
#include "packages/liveops/Popup/BaseLiveOpsPopupBehaviourComponent.h"

#include "packages/liveops/Popup/PopupInteraction.h"

namespace SolVendar::LiveOpsSdk {

void BaseLiveOpsPopupBehaviourComponent::Populate(std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                                                  std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) {
    m_layoutInteractivity = std::move(layoutInteractivity);
    m_processDelegate = std::move(processDelegate);
}

void BaseLiveOpsPopupBehaviourComponent::Interact() {
    if (!m_layoutInteractivity) {
        PopupInteraction::LogBeforePopulate("");
        return;
    }
    m_layoutInteractivity->Interact("", ManifestCreativeType());
}

} // namespace SolVendar::LiveOpsSdk
