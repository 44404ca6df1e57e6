#pragma once

#include <memory>

#include "packages/liveops/CreativeContainers/ILastingCreativeContainer.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// On an icon press, the first lasting creative of the creative's id asks to be displayed
// (TriggerIconClick); with none, nothing happens. The container is held weakly: it owns the
// lasting creatives, whose creatives own this interactivity.
class CreativeIconLayoutInteractivity final : public ILayoutInteractivity {
public:
    CreativeIconLayoutInteractivity(std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer,
                                    std::shared_ptr<const CreativeModel> creativeModel);

    void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) override;

private:
    std::weak_ptr<ILastingCreativeContainer> m_lastingCreativeContainer;
    std::shared_ptr<const CreativeModel> m_creativeModel;
};

} // namespace SolVendar::LiveOpsSdk
