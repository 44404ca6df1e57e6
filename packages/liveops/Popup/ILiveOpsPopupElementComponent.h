#pragma once

#include <memory>
#include <string>

#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"
#include "packages/liveops/Network/Data/ElementLayout.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"
#include "packages/liveops/Popup/Manifests/ElementManifests.h"
#include "packages/liveops/Trigger/ITime.h"

namespace SolVendar::LiveOpsSdk {

// An element component as the popup root sees it: bound by its authored internal name to the
// layout element of that name, filled from it once per shown copy, described for the tools.
class ILiveOpsPopupElementComponent {
public:
    virtual ~ILiveOpsPopupElementComponent() = default;

    virtual const std::string& InternalName() const = 0;
    virtual void Populate(const ElementLayoutPtr& elementLayout, std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                          std::shared_ptr<ILiveOpsProcessDelegate> processDelegate, std::shared_ptr<ITime> time) = 0;
    virtual ElementManifestPtr CreateElementManifest() const = 0;
};

} // namespace SolVendar::LiveOpsSdk
