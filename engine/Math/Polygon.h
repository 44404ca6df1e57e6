#pragma once

#include <cmath>
#include <vector>

#include "engine/Math/Vector2.h"

namespace Engine {

// The corners of a regular polygon around the origin: `sides` corners (at least 3) `radius`
// from the centre, counter-clockwise, the first at `startDegrees` from +x (30 gives a
// pointy-top hexagon).
inline std::vector<Vector2> RegularPolygon(int sides, float radius, float startDegrees = 0.0f) {
    if (sides < 3) sides = 3;
    std::vector<Vector2> corners;
    corners.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        double a = (startDegrees + 360.0 * i / sides) * 3.14159265358979323846 / 180.0;
        corners.push_back({static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
    }
    return corners;
}

} // namespace Engine
