#pragma once

#include <cmath>

#include "engine/Math/Vector2.h"

namespace Velostra::DebugMenu {

// A relative screen position: each coordinate limited to [0, 1] (NaN becomes 0).
inline float Clamp01(float value) noexcept {
    if (std::isnan(value)) return 0.0f;
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

inline Engine::Vector2 ClampPosition(Engine::Vector2 position) noexcept {
    return {Clamp01(position.x), Clamp01(position.y)};
}

} // namespace Velostra::DebugMenu
