#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Bounds.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector4.h"
#include "engine/Render/Texture.h"

namespace Engine {

// A rectangle of a texture with a pivot and a pixels-per-unit scale, or (without a texture)
// a flat shape given by its outline: the board draws hex cells and chips this way.
class Sprite final : public Object {
public:
    // `rect` in texture pixels, `pivot` as a fraction of the rect, `border` (left, bottom,
    // right, top) in pixels for sliced drawing.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    // A texture-less sprite whose shape is the convex `outline` (in units around the pivot).
    static std::shared_ptr<Sprite> CreateShape(std::vector<Vector2> outline, std::string name = {});
    // A regular polygon of `sides` corners, `radius` units from the centre to a corner, the
    // first corner at `startDegrees` counter-clockwise from +x (30 gives a pointy-top hex).
    static std::shared_ptr<Sprite> CreateRegularPolygon(int sides, float radius, float startDegrees = 0.0f,
                                                        std::string name = {});

    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border, std::vector<Vector2> outline);

    const std::shared_ptr<Texture>& GetTexture() const noexcept { return m_texture; }
    Rect GetRect() const noexcept { return m_rect; }
    // The pivot in pixels from the rect's bottom-left corner.
    Vector2 Pivot() const noexcept { return {m_rect.width * m_pivot.x, m_rect.height * m_pivot.y}; }
    Vector2 NormalizedPivot() const noexcept { return m_pivot; }
    float PixelsPerUnit() const noexcept { return m_pixelsPerUnit; }
    Vector4 Border() const noexcept { return m_border; }
    // Local bounds in units around the pivot.
    Bounds GetBounds() const;
    // The outline of a shape sprite; empty for texture sprites.
    const std::vector<Vector2>& Outline() const noexcept { return m_outline; }
    // The texture rect as 0..1 coordinates (v upwards).
    Rect UvRect() const;

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
    std::vector<Vector2> m_outline;
};

} // namespace Engine
