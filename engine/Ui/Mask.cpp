/*
 * Projects the rectangle's corners to the screen and takes the box around them, so a turned mask
 * lets through more than its own shape.
 */
#include "engine/Ui/Mask.h"

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {

Rect MaskBase::ScreenRect(const Camera* camera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vector3 p = camera ? camera->WorldToScreenPoint(corners[i]) : corners[i];
        // Seeds the bounds from the first corner; starting at 0, a mask at 100..200 would stretch
        // to 0..200.
        if (i == 0) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool MaskBase::Contains(Vector2 screenPoint, const Camera* camera) const {
    return ScreenRect(camera).Contains(screenPoint);
}

} // namespace Engine
