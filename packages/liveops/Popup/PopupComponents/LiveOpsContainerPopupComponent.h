#pragma once

#include <memory>

#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"

namespace SolVendar::LiveOpsSdk {

// A structural container element: no value (as the button); its manifest starts with an empty
// "components" list that GetLayout fills with the elements below its object.
class LiveOpsContainerPopupComponent final : public BaseLiveOpsPopupElementComponent<ContainerManifest, IElementLayout> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LiveOpsContainerPopupComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::Container; }

protected:
    ElementManifestPtr CreateElementManifestInternal() const override {
        ElementManifestPtr manifest = BaseLiveOpsPopupElementComponent::CreateElementManifestInternal();
        static_cast<ContainerManifest&>(*manifest).Components.clear();
        return manifest;
    }
    void PopulateInternal(const IElementLayout&, const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ITime>&) override {}
};

} // namespace SolVendar::LiveOpsSdk
