#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "packages/liveops/Popup/ILiveOpsPopupBehaviourComponent.h"

namespace SolVendar::LiveOpsSdk {

// A behaviour component: keeps the popup's interactivity and process delegate; Interact
// reports (the empty name, this kind), or logs a press before Populate and does nothing.
class BaseLiveOpsPopupBehaviourComponent : public Engine::Behaviour, public ILiveOpsPopupBehaviourComponent {
public:
    void Populate(std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                  std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) override;

    // The element kind reported (named after the creative type, as the tools know it).
    virtual ElementTypeManifest ManifestCreativeType() const = 0;

    const std::shared_ptr<ILayoutInteractivity>& LayoutInteractivity() const noexcept { return m_layoutInteractivity; }
    const std::shared_ptr<ILiveOpsProcessDelegate>& LiveOpsProcessDelegate() const noexcept { return m_processDelegate; }

    void Interact();

private:
    std::shared_ptr<ILayoutInteractivity> m_layoutInteractivity;
    std::shared_ptr<ILiveOpsProcessDelegate> m_processDelegate;
};

} // namespace SolVendar::LiveOpsSdk
