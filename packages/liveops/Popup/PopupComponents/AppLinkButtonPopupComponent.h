#pragma once

#include <memory>

#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/PopupClick.h"

namespace SolVendar::LiveOpsSdk {

// The app-link button: nothing to fill; a press (Trigger, bound to Click's button) interacts,
// and the interactivity opens the link.
class AppLinkButtonPopupComponent final : public BaseLiveOpsPopupElementComponent<BaseElementManifest, AppLinkButtonLayoutValue> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<AppLinkButtonPopupComponent>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { Click.Remap(map); }
    void Awake() override;

    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::AppLinkButton; }

    void Trigger() { Interact(); }

    PopupClick Click;

protected:
    void PopulateInternal(const AppLinkButtonLayoutValue&, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ITime>&) override {}
};

} // namespace SolVendar::LiveOpsSdk
