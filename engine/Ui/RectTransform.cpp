/*
 * Computes rectangles from anchors, pivot and size delta relative to the parent's rectangle. The
 * local position is what is stored; the anchored position is derived from it by subtracting
 * AnchorReference. Since that reference moves with the shape, the shape setters go through
 * ChangeKeepingPositions, which rewrites local positions afterwards. GetRect caches its result
 * against version counters, and structural events are passed on to UiStructure.
 */
#include "engine/Ui/RectTransform.h"

#include <vector>

#include "engine/Core/ExactCast.h"
#include "engine/Math/Plane.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/HierarchyVersion.h"
#include "engine/Ui/UiStructure.h"

namespace Engine {

namespace {

struct SavedPosition {
    RectTransform* transform;
    Vector2 anchoredPosition;
};

// Also descends through children that are not RectTransforms, and lists a parent before its
// children.
void SaveBelow(const Transform& parent, std::vector<SavedPosition>& saved) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Transform& child = parent.GetChild(i);
        if (auto* rect = ExactCast<RectTransform>(&child)) saved.push_back({rect, rect->AnchoredPosition()});
        SaveBelow(child, saved);
    }
}

} // namespace

RectTransform::RectTransform() = default;

RectTransform::~RectTransform() { UiStructure::Changed(); }

// Anchored positions must be read before the change, as they depend on the old shape. The version
// is raised before anything is placed again; otherwise children would measure against the cached
// old rectangle.
template <typename F>
void RectTransform::ChangeKeepingPositions(F&& change) {
    Vector2 own = AnchoredPosition();
    std::vector<SavedPosition> saved;
    SaveBelow(*this, saved);
    change();
    ++s_shapeVersion;
    SetAnchoredPosition(own);
    // Pre-order: each parent's rectangle is final before its children are placed.
    for (const SavedPosition& s : saved) s.transform->SetAnchoredPosition(s.anchoredPosition);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == m_anchorMin) return;
    ChangeKeepingPositions([&] { m_anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == m_anchorMax) return;
    ChangeKeepingPositions([&] { m_anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == m_pivot) return;
    ChangeKeepingPositions([&] { m_pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == m_sizeDelta) return;
    ChangeKeepingPositions([&] { m_sizeDelta = size; });
}

Rect RectTransform::ParentRect() const {
    if (const auto* parent = ExactCast<RectTransform>(Parent())) return parent->GetRect();
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    // The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.25 in a parent
    // spanning -100..100 give -50.
    Vector2 fraction = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parent.position() + Vector2::Scale(parent.size(), fraction);
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 local = LocalPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector2 p = AnchorReference() + position;
    SetLocalPosition({p.x, p.y, LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 p = AnchoredPosition();
    return {p.x, p.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    Vector2 p = AnchorReference() + Vector2{position.x, position.y};
    SetLocalPosition({p.x, p.y, position.z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the low corner while the high one stays. With pivot 0.5, size 100 and anchored
    // position 0, going from -50 to -30 gives size 80 and position 10, so the high side remains at
    // 50.
    Vector2 change = offset - OffsetMin();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, Vector2::one - m_pivot);
    SetSizeDelta(m_sizeDelta - change);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the pivot's share of the change moves the position, which leaves the low
    // corner in place.
    Vector2 change = offset - OffsetMax();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, m_pivot);
    SetSizeDelta(m_sizeDelta + change);
    SetAnchoredPosition(anchored);
}

Rect RectTransform::GetRect() const {
    // Either counter advancing changes the sum and makes the cached rectangle stale.
    const std::uint64_t version = HierarchyVersion::Current() + s_shapeVersion;
    if (m_cache.at == version) return m_cache.rect;
    Rect parent = ParentRect();
    // A parent 200 wide, anchors 0 and 1 and a size delta of -20 give 180; pivot 0.5 puts the left
    // side at -90, as the local origin is the pivot.
    Vector2 size = Vector2::Scale(parent.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_cache.rect = Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
    m_cache.at = version;
    return m_cache.rect;
}

// Solves GetRect's size formula for the delta: size 150 in a 200 wide parent with an anchor span
// of 0.5 needs 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vector2 delta = m_sizeDelta;
    int i = static_cast<int>(axis);
    float parentSize = i == 0 ? parent.width : parent.height;
    float anchorSpan = i == 0 ? m_anchorMax.x - m_anchorMin.x : m_anchorMax.y - m_anchorMin.y;
    (i == 0 ? delta.x : delta.y) = size - parentSize * anchorSpan;
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const {
    Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint))
                     : Ray(Vector3{screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward);
    Plane plane(Rotation() * Vector3::back, Position());
    float distance = 0.0f;
    // `local` is left untouched on a miss.
    if (!plane.Raycast(ray, distance)) return false;
    Vector3 p = InverseTransformPoint(ray.GetPoint(distance));
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    // Tested in local space, so a rotated element is hit by its true shape.
    return ScreenPointToLocalPoint(screenPoint, camera, local) && GetRect().Contains(local);
}

void RectTransform::OnParentChanged() { UiStructure::Changed(); }

void RectTransform::OnChildrenChanged() { UiStructure::Changed(); }

} // namespace Engine
