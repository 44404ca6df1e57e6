#pragma once

#include "engine/Math/Vector2.h"
#include "packages/debugmenu/Core/Attributes/ScreenPosition.h"
#include "packages/debugmenu/Core/Members/Attribute.h"

namespace Velostra::DebugMenu {

// Pins an item to the overlay from the start; such an item cannot be unpinned.
// - PinnedDebugItem(): hard-pinned (PinnedToWireframe), at (0, 0);
// - PinnedDebugItem(x, y): at (x, y), each limited to [0, 1], not hard-pinned.
class PinnedDebugItem final : public Attribute {
public:
    PinnedDebugItem() = default;
    PinnedDebugItem(float x, float y) : ScreenPosition(Clamp01(x), Clamp01(y)), PinnedToWireframe(false) {}

    Engine::Vector2 ScreenPosition{0.0f, 0.0f};
    bool PinnedToWireframe = true;
};

} // namespace Velostra::DebugMenu
