#pragma once

#include <cstdint>
#include <memory>

#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// Sends one "creative_action" (the offer's id, the pressed element's name) per interaction.
class CreativeTriggerInteractivity final : public ILayoutInteractivity {
public:
    CreativeTriggerInteractivity(std::shared_ptr<ITriggersFacade> triggersFacade, std::int64_t offerId);

    void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) override;

private:
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
    std::int64_t m_offerId;
};

} // namespace SolVendar::LiveOpsSdk
