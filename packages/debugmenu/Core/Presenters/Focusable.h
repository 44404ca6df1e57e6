#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/EventHandlers.h"

namespace Velostra::DebugMenu {

// Brings m_target to the front (last among its siblings, drawn above them) on Focus and on
// every press or click of its object.
class Focusable final : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Transform> m_target;

    void Focus() {
        if (m_target) m_target->SetAsLastSibling();
    }
    void OnPointerDown(Engine::PointerEventData&) override { Focus(); }
    void OnPointerClick(Engine::PointerEventData&) override { Focus(); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<Focusable>(*this); }

protected:
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_target); }
};

} // namespace Velostra::DebugMenu
