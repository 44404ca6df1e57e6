#pragma once

#include <memory>

#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"

namespace SolVendar::LiveOpsSdk {

// A structural button element for the layout description: no value, so a layout element of
// its name is refused, and without one Show reports it missing.
class LiveOpsButtonPopupComponent final : public BaseLiveOpsPopupElementComponent<ButtonManifest, IElementLayout> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LiveOpsButtonPopupComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::Button; }

protected:
    void PopulateInternal(const IElementLayout&, const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ITime>&) override {}
};

} // namespace SolVendar::LiveOpsSdk
