#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace SolVendar::LiveOpsSdk {

class LiveOpsPopupComponent;

// Makes the copy of a popup template that a creative shows; the copy's root component, or an
// empty Ref when the copy has none.
class ICreativeInstantiateTemplateFactory {
public:
    virtual ~ICreativeInstantiateTemplateFactory() = default;
    virtual Engine::Ref<LiveOpsPopupComponent> InstantiateTemplate(const Engine::GameObject& templateObject) = 0;
};

} // namespace SolVendar::LiveOpsSdk
