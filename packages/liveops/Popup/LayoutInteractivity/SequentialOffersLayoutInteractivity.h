#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"

namespace SolVendar::LiveOpsSdk {

// A bought offer of a chain ("offer_container_group"): sends "creative_action" with the
// element's position, index and iteration (a Free offer sends nothing) and moves the element's
// in-memory position on. Positions start from the creative's elements.
class SequentialOffersLayoutInteractivity final : public ILayoutInteractivity {
public:
    SequentialOffersLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel, std::shared_ptr<ITriggersFacade> triggersFacade,
                                        std::shared_ptr<ILiveOpsLogger> logger);

    void Interact(const std::string& name, ElementTypeManifest type) override;

    const std::map<std::string, std::uint32_t>& SequentialOffersCurrentPositionsDictionary() const noexcept { return m_positions; }

private:
    std::int64_t m_creativeId;
    std::shared_ptr<ITriggersFacade> m_triggersFacade;
    std::map<std::string, std::uint32_t> m_positions;
    std::shared_ptr<const CreativeModel> m_creativeModel;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
