#pragma once

#include "engine/Math/Vector3.h"

namespace Engine {

// A half-line: an origin and a unit direction (the zero vector for a direction too short
// to normalise).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The same in the plane.
struct Ray2D {
    Vector2 origin;
    Vector2 direction;

    Ray2D() = default;
    Ray2D(Vector2 origin_, Vector2 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
