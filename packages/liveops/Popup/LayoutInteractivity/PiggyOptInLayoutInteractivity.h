#pragma once

#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// On a piggy-bank opt-in press, "piggy_opt_in" once per element name for the creative's
// lifetime; a repeat is only logged.
class PiggyOptInLayoutInteractivity final : public ILayoutInteractivity {
public:
    PiggyOptInLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel, std::shared_ptr<ITriggersFacade> triggersFacade,
                                  std::shared_ptr<ILiveOpsLogger> logger);

    void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) override;

private:
    std::shared_ptr<const CreativeModel> m_creativeModel;
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::vector<std::string> m_sentTriggerLayoutComponentInternalName;
};

} // namespace SolVendar::LiveOpsSdk
