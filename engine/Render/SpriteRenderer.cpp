/*
 * Works out the area a sprite covers: LocalShape gives the points around the pivot, and GetBounds
 * carries them through the transform into a box.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Scenes/GameObject.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() = default;

void SpriteRenderer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    m_sprite = std::move(sprite);
    // Clearing the sprite leaves the last size in place.
    if (m_sprite) m_size = m_sprite->GetRect().size() / m_sprite->PixelsPerUnit();
}

std::vector<Vector2> SpriteRenderer::LocalShape() const {
    if (!m_sprite) return {};
    std::vector<Vector2> points;
    // In the sliced and tiled modes even a shape sprite becomes a quad of m_size, because an
    // outline has no size to stretch to.
    if (!m_sprite->Outline().empty() && m_drawMode == SpriteDrawMode::Simple) {
        points = m_sprite->Outline();
    } else {
        Vector2 size = m_drawMode == SpriteDrawMode::Simple ? m_sprite->GetRect().size() / m_sprite->PixelsPerUnit() : m_size;
        Vector2 pivot = m_sprite->NormalizedPivot();
        float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
        points = {{x0, y0}, {x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}};
    }
    // The points are relative to the pivot, so negating them mirrors the sprite about the pivot;
    // flipping one axis also reverses the winding.
    for (Vector2& p : points) {
        if (m_flipX) p.x = -p.x;
        if (m_flipY) p.y = -p.y;
    }
    return points;
}

Bounds SpriteRenderer::GetBounds() const {
    std::vector<Vector2> shape = LocalShape();
    const Transform& t = GetTransform();
    if (shape.empty()) return Bounds(t.Position(), Vector3::zero);
    Bounds b(t.TransformPoint(shape[0]), Vector3::zero);
    // Every point is transformed before it is added, so a rotated sprite is still enclosed.
    for (const Vector2& p : shape) b.Encapsulate(t.TransformPoint(p));
    return b;
}

} // namespace Engine
