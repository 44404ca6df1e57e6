#pragma once

#include <memory>

#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// Builds the interactivity of one creative, once, when the creative is made.
class ILayoutInteractivityFabric {
public:
    virtual ~ILayoutInteractivityFabric() = default;
    virtual std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(const std::shared_ptr<const CreativeModel>& creativeModel) = 0;
};

} // namespace SolVendar::LiveOpsSdk
