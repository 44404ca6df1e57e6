#pragma once

#include <memory>

#include "packages/liveops/Popup/BaseLiveOpsPopupBehaviourComponent.h"
#include "packages/liveops/Popup/PopupClick.h"

namespace SolVendar::LiveOpsSdk {

// A lasting creative's icon: a press (ShowCreative, bound to Click's button) reports
// CreativeIconButton with the empty name.
class LiveOpsCreativeIconButtonComponent final : public BaseLiveOpsPopupBehaviourComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LiveOpsCreativeIconButtonComponent>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { Click.Remap(map); }
    void Awake() override;

    ElementTypeManifest ManifestCreativeType() const override { return ElementTypeManifest::CreativeIconButton; }
    void ShowCreative() { Interact(); }

    PopupClick Click;
};

} // namespace SolVendar::LiveOpsSdk
