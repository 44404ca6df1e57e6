#pragma once

#include <memory>

#include "packages/liveops/CreativeContainers/ILastingCreativeContainer.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivityFabric.h"

namespace SolVendar::LiveOpsSdk {

// The interactivity of a lasting creative's creatives: what the offer fabric builds, then
// the icon member that asks the lasting creative to display itself.
class LastingCreativeLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
public:
    LastingCreativeLayoutInteractivityFabric(std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer,
                                             std::shared_ptr<ILayoutInteractivityFabric> offerLayoutInteractivityFabric);

    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(const std::shared_ptr<const CreativeModel>& creativeModel) override;

private:
    std::shared_ptr<ILastingCreativeContainer> m_lastingCreativeContainer;
    std::shared_ptr<ILayoutInteractivityFabric> m_offerLayoutInteractivityFabric;
};

} // namespace SolVendar::LiveOpsSdk
