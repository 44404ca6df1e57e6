#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Velostra::DebugMenu {

// The height a LayoutGroup gives its object; a negative minimum height keeps the object's own.
class LayoutElement final : public Engine::Behaviour {
public:
    float MinHeight() const noexcept { return m_minHeight; }
    void SetMinHeight(float height) noexcept { m_minHeight = height; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LayoutElement>(*this); }

private:
    float m_minHeight = -1.0f;
};

} // namespace Velostra::DebugMenu
