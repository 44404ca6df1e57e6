#pragma once

#include "packages/liveops/Popup/ICreativeInstantiateTemplateFactory.h"

namespace SolVendar::LiveOpsSdk {

// The engine's copy of the template at the root of the active scene, switched on (a file may
// keep its templates dormant).
class CreativeInstantiateTemplateFactory final : public ICreativeInstantiateTemplateFactory {
public:
    Engine::Ref<LiveOpsPopupComponent> InstantiateTemplate(const Engine::GameObject& templateObject) override;
};

} // namespace SolVendar::LiveOpsSdk
