#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Transform.h"

namespace Engine {

class Camera;

// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
// - Anchors (fractions of the parent's rectangle) fix the anchor box; the size is the anchor
//   box's size plus SizeDelta; the pivot (a fraction of the own rectangle) sits at
//   AnchoredPosition from the anchor box's point at the pivot's fractions.
// - The local position is the stored value (as for every transform); AnchoredPosition is
//   derived from it, so moving the transform moves the anchored position and back.
// - Changing anchors, pivot or size keeps the anchored positions of this element and of every
//   element below it (their rectangles follow).
// - A parent that is not a RectTransform counts as a rectangle of size zero at its origin.
class RectTransform final : public Transform {
public:
    enum class Axis : int { Horizontal = 0, Vertical = 1 };

    RectTransform();
    ~RectTransform() override;

    Vector2 AnchorMin() const noexcept { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const noexcept { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const noexcept { return m_pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const noexcept { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    // Lower-left corner relative to the lower-left anchor, upper-right to the upper-right one.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local coordinates (the pivot at the origin).
    Rect GetRect() const;
    // The rectangle of the parent in the parent's local coordinates (zero for a non-UI parent).
    Rect ParentRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Whether the screen point lies in the rectangle, seen through `camera` (none: the
    // screen itself, for elements drawn over the screen).
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera = nullptr) const;
    // Where the screen point falls on the rectangle's plane, in local coordinates; false
    // when the plane is not in front of the point's ray.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<RectTransform>(*this); }

protected:
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    Vector2 AnchorReference() const;
    template <typename F>
    void ChangeKeepingPositions(F&& change);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};

    // The rectangle as last computed, good while neither the hierarchy nor any element's
    // anchors, pivot or size changed since (a copy starts without one).
    struct RectCache {
        std::uint64_t at = 0;
        Rect rect;
        RectCache() = default;
        RectCache(const RectCache&) noexcept {}
        RectCache& operator=(const RectCache&) noexcept {
            at = 0;
            return *this;
        }
    };
    mutable RectCache m_cache;
    static inline std::uint64_t s_shapeVersion = 0;
};

} // namespace Engine
