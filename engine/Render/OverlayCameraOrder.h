#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Engine {

// On a camera's object, while enabled: the camera draws among the overlay canvases instead of
// before them, after those below m_sortingOrder (on the Default sorting layer) and before those
// at or above it; its clear is then a quad over its viewport (SceneDrawer).
class OverlayCameraOrder final : public Behaviour {
public:
    int m_sortingOrder = 0;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<OverlayCameraOrder>(*this); }
};

} // namespace Engine
