#pragma once

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/UiStructure.h"

namespace Engine {

// Lets the pointer hit the graphics of the canvas on its object (those whose nearest
// canvas it is). A canvas without one is drawn but never hit.
class GraphicRaycaster final : public Behaviour {
public:
    // Graphics that face away from the camera are not hit.
    bool IgnoreReversedGraphics() const noexcept { return m_ignoreReversed; }
    void SetIgnoreReversedGraphics(bool ignore) noexcept { m_ignoreReversed = ignore; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<GraphicRaycaster>(*this); }

protected:
    void OnEnable() override { UiStructure::Changed(); }
    void OnDisable() override { UiStructure::Changed(); }

private:
    bool m_ignoreReversed = true;
};

} // namespace Engine
