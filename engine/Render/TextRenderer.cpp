/*
 * Derives a text's bounds from two opposite corners of its centred box; the string and font size
 * play no part.
 */
#include "engine/Render/TextRenderer.h"

#include "engine/Scenes/GameObject.h"

namespace Engine {

Bounds TextRenderer::GetBounds() const {
    const Transform& t = GetTransform();
    const Vector2 half = m_size * 0.5f;
    Bounds b(t.TransformPoint(Vector3(-half.x, -half.y, 0)), Vector3::zero);
    b.Encapsulate(t.TransformPoint(Vector3(half.x, half.y, 0)));
    return b;
}

} // namespace Engine
