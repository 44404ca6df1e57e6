#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// A popup component bound to no layout element that still receives the popup's services.
class ILiveOpsPopupBehaviourComponent {
public:
    virtual ~ILiveOpsPopupBehaviourComponent() = default;
    virtual void Populate(std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                          std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) = 0;
};

} // namespace SolVendar::LiveOpsSdk
