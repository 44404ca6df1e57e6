/*
 * Builds sprites from a texture rectangle or a bare outline, and converts their pixel rects to
 * unit bounds and texture coordinates. Both kinds carry a rect, a fractional pivot and a scale, so
 * GetBounds needs no case for shapes. Polygons go through CreateShape, which derives rect and
 * pivot from the points.
 */
#include "engine/Render/Sprite.h"

#include <cmath>

#include "engine/Math/Polygon.h"

namespace Engine {

// A scale of zero or less becomes 100, which keeps the divisions by m_pixelsPerUnit away from
// zero.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border, std::vector<Vector2> outline)
    : Object(std::move(name)), m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), m_border(border),
      m_outline(std::move(outline)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    // Read the name before the texture is moved from below.
    std::string name = texture ? texture->Name() : std::string();
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit, border,
                                    std::vector<Vector2>{});
}

std::shared_ptr<Sprite> Sprite::CreateShape(std::vector<Vector2> outline, std::string name) {
    // Starting at 0 keeps the origin inside the box and the pivot within 0..1: x from 1 to 3 gives
    // x0 = 0, x1 = 3, width 300, pivot 0. A flat or empty extent falls back to pivot 0.5.
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const Vector2& p : outline) {
        x0 = std::fmin(x0, p.x);
        x1 = std::fmax(x1, p.x);
        y0 = std::fmin(y0, p.y);
        y1 = std::fmax(y1, p.y);
    }
    // The rect spans the outline in pixels at 100 per unit, the pivot sits at the origin.
    constexpr float ppu = 100.0f;
    Rect rect(0, 0, (x1 - x0) * ppu, (y1 - y0) * ppu);
    Vector2 pivot{x1 > x0 ? -x0 / (x1 - x0) : 0.5f, y1 > y0 ? -y0 / (y1 - y0) : 0.5f};
    return std::make_shared<Sprite>(std::move(name), nullptr, rect, pivot, ppu, Vector4{}, std::move(outline));
}

std::shared_ptr<Sprite> Sprite::CreateRegularPolygon(int sides, float radius, float startDegrees, std::string name) {
    return CreateShape(RegularPolygon(sides, radius, startDegrees), std::move(name));
}

Bounds Sprite::GetBounds() const {
    Vector2 size = m_rect.size() / m_pixelsPerUnit;
    // A 200x100 rect at 100 per unit with pivot (0, 0) has size (2, 1) and centre (1, 0.5).
    Vector2 center = Vector2{(0.5f - m_pivot.x) * size.x, (0.5f - m_pivot.y) * size.y};
    return Bounds(Vector3(center), Vector3(size.x, size.y, 0.0f));
}

Rect Sprite::UvRect() const {
    // Shape sprites and zero-sized textures take the full range, which avoids dividing by zero.
    if (!m_texture || m_texture->Width() <= 0 || m_texture->Height() <= 0) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(m_texture->Width()), h = static_cast<float>(m_texture->Height());
    return Rect(m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h);
}

} // namespace Engine
