/*
 * Declares the piggy-bank member that reports a break, built next to the opt-in member and called
 * after it.
 */
#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// On a bought piggy offer, "piggy_break_success" with the creative's id, then a log line.
class PiggyBreakSuccessTriggerLayoutInteractivity final : public ILayoutInteractivity {
public:
    // Throws ArgumentNullError if any of the three is null.
    PiggyBreakSuccessTriggerLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel,
                                                std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<ILiveOpsLogger> logger);

    // Keeps no record of earlier presses: unlike the opt-in member, it sends again for each
    // matching interaction, even for the same element.
    void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) override;

private:
    std::shared_ptr<const CreativeModel> m_creativeModel;
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
