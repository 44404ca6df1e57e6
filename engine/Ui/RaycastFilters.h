#pragma once

#include "engine/Math/Vector2.h"

namespace Engine {

class Camera;
class GameObject;

// The filters between a hit element and its canvas: from the element upwards, every
// enabled canvas group must block raycasts (up to a group that ignores its parents) and
// every enabled mask must contain the point; the walk ends at a canvas that overrides its
// sorting.
struct RaycastFilters {
    static bool Allow(const GameObject& element, Vector2 screenPoint, const Camera* camera);
};

} // namespace Engine
