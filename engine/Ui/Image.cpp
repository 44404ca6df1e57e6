/*
 * Turns an image's sprite, type and fill settings into polygons and quads on a UiDrawContext.
 * Populate takes the target rectangle from DrawRect, then follows one of four routes: shape
 * outline, nine-slice, partial fill or plain quad. Sprite lookups go through ActiveSprite, so an
 * override counts for sizes as well as for drawing. PixelsPerUnit converts sprite pixels to canvas
 * units for the layout sizes, SetNativeSize and the slice borders.
 */
#include "engine/Ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Math/Mathf.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {

namespace {

constexpr float kDegToRad = 0.017453292f;

Vector2 MapPoint(Vector2 p, const Rect& from, const Rect& to) {
    float u = from.width != 0.0f ? (p.x - from.x) / from.width : 0.0f;
    float v = from.height != 0.0f ? (p.y - from.y) / from.height : 0.0f;
    return {to.x + u * to.width, to.y + v * to.height};
}

// Where a ray from `c` at `degrees` leaves the rectangle.
Vector2 EdgePoint(const Rect& r, Vector2 c, float degrees) {
    float dx = std::cos(degrees * kDegToRad), dy = std::sin(degrees * kDegToRad);
    // The nearest edge in the ray's direction wins, so t takes the smallest distance. From the
    // centre of a 100 by 100 rectangle at 45 degrees both edges give about 70.7, which is the
    // corner.
    float t = INFINITY;
    // The 1e-6 margin drops an axis that is zero but for rounding. With a centre lying on an edge,
    // a stray component towards that edge would give distance 0 and collapse the point onto the
    // centre.
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (!std::isfinite(t)) t = 0.0f;
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

Image::Image() = default;

void Image::SetFillAmount(float amount) noexcept { m_fillAmount = Mathf::Clamp01(amount); }

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels span
// 32 canvas units. The result is used as a divisor; a reference of zero or less yields 1.
float Image::PixelsPerUnit() const {
    float spritePpu = ActiveSprite() ? ActiveSprite()->PixelsPerUnit() : 100.0f;
    float reference = 100.0f;
    if (auto canvas = GetCanvas()) reference = canvas->ReferencePixelsPerUnit();
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

float Image::PreferredWidth() const {
    const auto& sprite = ActiveSprite();
    if (!sprite) return 0.0f;
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (sprite->Border().x + sprite->Border().z) / PixelsPerUnit();
    return sprite->GetRect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    const auto& sprite = ActiveSprite();
    if (!sprite) return 0.0f;
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (sprite->Border().y + sprite->Border().w) / PixelsPerUnit();
    return sprite->GetRect().height / PixelsPerUnit();
}

std::shared_ptr<Texture> Image::MainTexture() const {
    const auto& sprite = ActiveSprite();
    if (sprite && sprite->GetTexture()) return sprite->GetTexture();
    return Graphic::MainTexture();
}

void Image::SetNativeSize() {
    const auto& sprite = ActiveSprite();
    if (!sprite) return;
    RectTransform& rect = GetRectTransform();
    float ppu = PixelsPerUnit();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({sprite->GetRect().width / ppu, sprite->GetRect().height / ppu});
}

Rect Image::DrawRect() const {
    const auto* transform = dynamic_cast<const RectTransform*>(&GetTransform());
    Rect r = transform ? transform->GetRect() : Rect();
    const auto& sprite = ActiveSprite();
    // Both heights are divisors below, so a flat sprite or rectangle keeps the unfitted result.
    if (!m_preserveAspect || !sprite || sprite->GetRect().height <= 0.0f || r.height <= 0.0f) return r;
    float spriteAspect = sprite->GetRect().width / sprite->GetRect().height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = transform->Pivot();
    // A sprite wider in proportion than the rectangle keeps the full width and loses height; the
    // pivot shares out the spare room. A 200 by 100 sprite in a 100 by 100 rectangle with pivot y
    // 0.5 becomes 50 high, 25 above the bottom.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return Rect(r.x, r.y + (r.height - h) * pivot.y, r.width, h);
    }
    float w = r.height * spriteAspect;
    return Rect(r.x + (r.width - w) * pivot.x, r.y, w, r.height);
}

void Image::Populate(const UiDrawContext& context) const {
    Rect rect = DrawRect();
    const auto& sprite = ActiveSprite();
    Color color = GetColor();
    // Tested before the type, so an untextured outline sprite is drawn whole even when the image
    // is set to Sliced or Filled.
    if (sprite && !sprite->Outline().empty() && !sprite->GetTexture()) {
        // A shape sprite: its outline fitted into the rectangle.
        Bounds b = sprite->GetBounds();
        Rect from = Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
        std::vector<Vector2> points;
        for (const Vector2& p : sprite->Outline()) points.push_back(MapPoint(p, from, rect));
        context.Polygon(points, {}, color, nullptr);
        return;
    }
    if (m_type == Type::Sliced && sprite && sprite->GetTexture()) {
        PopulateSliced(context, rect, color);
        return;
    }
    if (m_type == Type::Filled) {
        PopulateFilled(context, rect, color);
        return;
    }
    auto pixels = sprite && sprite->GetTexture() ? sprite->GetTexture()->Pixels() : nullptr;
    context.Quad(rect, sprite ? sprite->UvRect() : Rect(0, 0, 1, 1), color, pixels);
}

void Image::PopulateSliced(const UiDrawContext& context, const Rect& rect, Color color) const {
    const auto& sprite = ActiveSprite();
    auto pixels = sprite->GetTexture()->Pixels();
    Rect uv = sprite->UvRect();
    Vector4 border = sprite->Border();
    float ppu = PixelsPerUnit();
    Rect px = sprite->GetRect();
    // Border sizes in canvas units, shrunk together when the rectangle is too small.
    float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
    // Left and right of 20 in a width of 30 scale by 0.75 to 15 each, so the two inner x positions
    // meet instead of crossing.
    if (left + right > rect.width && left + right > 0.0f) {
        float s = rect.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        float s = rect.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Texture cuts come from the unscaled border, so a shrunk border squeezes its whole strip of
    // texture rather than cropping it. A 10 pixel border of a 40 pixel sprite takes a quarter of
    // the uv width.
    const float us[4] = {uv.xMin(), uv.xMin() + (px.width > 0 ? border.x / px.width * uv.width : 0),
                         uv.xMax() - (px.width > 0 ? border.z / px.width * uv.width : 0), uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + (px.height > 0 ? border.y / px.height * uv.height : 0),
                         uv.yMax() - (px.height > 0 ? border.w / px.height * uv.height : 0), uv.yMax()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            context.Quad(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                         Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color, pixels);
        }
}

void Image::PopulateFilled(const UiDrawContext& context, const Rect& rect, Color color) const {
    if (m_fillAmount <= 0.0f) return;
    const auto& sprite = ActiveSprite();
    auto pixels = sprite && sprite->GetTexture() ? sprite->GetTexture()->Pixels() : nullptr;
    Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    float f = m_fillAmount;
    if (m_fillMethod == Engine::Image::FillMethod::Horizontal || m_fillMethod == Engine::Image::FillMethod::Vertical) {
        Rect part = rect, partUv = uv;
        bool horizontal = m_fillMethod == Engine::Image::FillMethod::Horizontal;
        bool fromEnd = m_fillOrigin == 1;
        if (horizontal) {
            // Rectangle and uv are cut by the same fraction, so the picture is uncovered, not
            // squashed. At 0.25 from the right, a 0..100 rectangle draws 75..100 with the last
            // quarter of the uv.
            part.width *= f;
            partUv.width *= f;
            if (fromEnd) {
                part.x = rect.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            part.height *= f;
            partUv.height *= f;
            if (fromEnd) {
                part.y = rect.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
        }
        context.Quad(part, partUv, color, pixels);
        return;
    }
    // Radial: a fan around the centre of the sweep, star-shaped, so a fan from it is exact.
    Vector2 center;
    float start = 0.0f, sweep = 360.0f;
    // Wraps the origin into 0..3 so it can index the tables below; 5 reads as 1.
    int origin = m_fillOrigin & 3;
    switch (m_fillMethod) {
    case Engine::Image::FillMethod::Radial90: {
        const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                                    {rect.xMax(), rect.yMin()}};
        // Degrees, counter-clockwise from +x, where a clockwise sweep begins: from the bottom-left
        // corner it starts at 90, straight up, and ends at 0 along the bottom.
        const float starts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        center = corners[origin];
        start = starts[origin];
        sweep = 90.0f;
        break;
    }
    case Engine::Image::FillMethod::Radial180: {
        const Vector2 mids[4] = {{rect.center().x, rect.yMin()}, {rect.xMin(), rect.center().y},
                                 {rect.center().x, rect.yMax()}, {rect.xMax(), rect.center().y}};
        const float starts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
        center = mids[origin];
        start = starts[origin];
        sweep = 180.0f;
        break;
    }
    default: {
        const float starts[4] = {-90.0f, 180.0f, 90.0f, 0.0f};
        center = rect.center();
        start = starts[origin];
        sweep = 360.0f;
        break;
    }
    }
    // Clockwise sweeps turn towards smaller angles. Counter-clockwise ones turn the other way,
    // from the same edge for a full circle and from the far edge of a partial sweep.
    float direction = m_fillClockwise ? -1.0f : 1.0f;
    if (!m_fillClockwise && sweep < 360.0f) start -= sweep;
    float end = start + direction * sweep * f;
    std::vector<float> angles{start};
    // Add the corners crossed on the way, as seen from the centre.
    std::vector<float> cornerAngles;
    const Vector2 rc[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                           {rect.xMax(), rect.yMin()}};
    for (const Vector2& c : rc) {
        Vector2 d = c - center;
        // For a corner origin, one corner is the centre itself and has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        cornerAngles.push_back(std::atan2(d.y, d.x) * 57.29578f);
    }
    for (float a : cornerAngles) {
        // atan2 gives -180..180 while the sweep can reach -450 or 540, so each corner is tried at
        // whole turns either way. The strict bounds keep a corner on the start or end ray from
        // being added a second time.
        for (float k = -720.0f; k <= 720.0f; k += 360.0f) {
            float candidate = a + k;
            bool inside = direction < 0 ? (candidate < start && candidate > end) : (candidate > start && candidate < end);
            if (inside) angles.push_back(candidate);
        }
    }
    // Corners were gathered in table order; the fan needs them in sweep order between start and
    // end. Half of a full circle, clockwise from the top of a square, gives 90, 45, -45, -90: the
    // right half.
    std::sort(angles.begin() + 1, angles.end(),
              [direction](float a, float b) { return direction < 0 ? a > b : a < b; });
    angles.push_back(end);
    std::vector<Vector2> points{center};
    for (float a : angles) points.push_back(EdgePoint(rect, center, a));
    std::vector<Vector2> uvs;
    if (pixels)
        for (const Vector2& p : points) uvs.push_back(MapPoint(p, rect, uv));
    context.Polygon(points, uvs, color, pixels);
}

} // namespace Engine
