/*
 * Moves a content rectangle behind a view by drag, wheel, inertia and spring, and converts its
 * place to and from a normalised position. UpdateBounds measures view and content in the view's
 * local space, and CalculateOffset uses those stored boxes to find the correction at the edges, so
 * the boxes must be fresh before it runs. Drag and wheel input move the content at once through
 * SetContentAnchoredPosition. Step then runs each LateUpdate to coast or spring back, to measure
 * the drag's velocity and to report movement.
 */
#include "engine/Ui/ScrollRect.h"

#include <cmath>

#include "engine/App/FrameTime.h"
#include "engine/Math/Mathf.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {

namespace {

// Damps an overshoot so that it approaches the view's size but never reaches it. With a view of
// 100, an overshoot of 100 shows as about 35.5. The early return avoids dividing by a zero size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

// Clone copies both references as they stand, so each is passed to the map here; a new reference
// field needs its own line.
void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(m_content);
    map.Remap(m_viewport);
}

// Null when no viewport is set and the own transform is not a RectTransform, so callers must
// check.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = m_content.Get();
    if (!view) return;
    Rect r = view->GetRect();
    m_viewBounds = Bounds(Vector3(r.center()), Vector3(r.width, r.height, 0.0f));
    if (!content) {
        m_contentBounds = Bounds();
        return;
    }
    // Going through world corners takes in the content's scale and rotation; the result is the box
    // around all four corners in view space.
    auto corners = content->GetWorldCorners();
    Vector3 lo = view->InverseTransformPoint(corners[0]), hi = lo;
    for (const Vector3& c : corners) {
        Vector3 p = view->InverseTransformPoint(c);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    m_contentBounds.SetMinMax(lo, hi);
    // A content smaller than the view behaves as if it filled the view, around its pivot.
    Vector3 size = m_contentBounds.size(), center = m_contentBounds.center;
    Vector2 pivot = content->Pivot();
    Vector3 excess = m_viewBounds.size() - size;
    if (excess.x > 0.0f) {
        // Shifting the centre keeps the pivot in place while the box grows. Content spanning 0 to
        // 60 in a view spanning 0 to 100 becomes 0 to 100 with pivot 0, and -40 to 60 with pivot
        // 1.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_viewBounds.size().x;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_viewBounds.size().y;
    }
    m_contentBounds = Bounds(center, size);
}

// Returns what must be added, after moving by `delta`, for the content to cover the view again.
// With the view at 0 to 100 and content at 0 to 300, a delta of 20 gives -20, and -220 gives 20.
// UpdateBounds makes the content at least as large as the view, so at most one edge per axis can
// be inside it.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == Engine::ScrollRect::MovementType::Unrestricted) return offset;
    Vector3 lo = m_contentBounds.min(), hi = m_contentBounds.max();
    Vector3 vlo = m_viewBounds.min(), vhi = m_viewBounds.max();
    if (m_horizontal) {
        float mn = lo.x + delta.x, mx = hi.x + delta.x;
        if (mn > vlo.x)
            offset.x = vlo.x - mn;
        else if (mx < vhi.x)
            offset.x = vhi.x - mx;
    }
    if (m_vertical) {
        float mn = lo.y + delta.y, mx = hi.y + delta.y;
        if (mx < vhi.y)
            offset.y = vhi.y - mx;
        else if (mn > vlo.y)
            offset.y = vlo.y - mn;
    }
    return offset;
}

// Drag, wheel and Step all move the content through here, which is what holds a disabled axis
// still. The bounds are refreshed after a move so that they match the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// A left press stops coasting content before a drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* view = ViewRect();
    if (!view || !m_content) return;
    UpdateBounds();
    m_pointerStart = {};
    view->ScreenPointToLocalPoint(eventData.position, eventData.PressEventCamera(), m_pointerStart);
    // OnDrag works from this pair of starting points rather than adding up small moves, so the
    // content stays tied to the pointer and corrections at the edges do not build up.
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* view = ViewRect();
    if (!view || !m_content) return;
    Vector2 cursor;
    if (!view->ScreenPointToLocalPoint(eventData.position, eventData.PressEventCamera(), cursor)) return;
    UpdateBounds();
    Vector2 position = m_contentStart + (cursor - m_pointerStart);
    // The bounds describe the content where it is now, so the offset is asked for the move from
    // there, not from the drag's start.
    Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    if (m_movementType == Engine::ScrollRect::MovementType::Elastic) {
        // The offset has already put the content back on the edge; this lets it out again by the
        // damped amount. In a view 100 wide, an offset of -100 leaves it about 35.5 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_viewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is left alone so that Step can carry the content on.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;
    if (m_vertical && !m_horizontal) {
        // With one axis enabled, the stronger wheel component drives it, so a sideways wheel can
        // scroll a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
    // Only Clamped corrects here; Elastic may pass the edge and is pulled back by Step.
    if (m_movementType == Engine::ScrollRect::MovementType::Clamped)
        position += CalculateOffset(position - m_content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() { Step(FrameTime::Current().UnscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    if (!m_dragging && (offset != Vector2::zero || m_velocity != Vector2::zero) && dt > 0.0f) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_movementType == Engine::ScrollRect::MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(m_velocity, axis);
                float current = At(position, axis);
                // SmoothDamp aims at the edge and updates `speed`, which goes back into the
                // velocity so the spring continues smoothly next frame.
                At(position, axis) = Mathf::SmoothDamp(current, current + At(offset, axis), speed, m_elasticity,
                                                       Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(m_velocity, axis) = speed;
            } else if (m_inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second, in however many steps. The cut-off
                // below 1 ends a decay that would otherwise trail on.
                At(m_velocity, axis) *= std::pow(m_decelerationRate, dt);
                if (std::fabs(At(m_velocity, axis)) < 1.0f) At(m_velocity, axis) = 0.0f;
                At(position, axis) += At(m_velocity, axis) * dt;
            } else {
                At(m_velocity, axis) = 0.0f;
            }
        }
        if (m_movementType == Engine::ScrollRect::MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia && dt > 0.0f) {
        // Must run before m_previousPosition is updated below, as it measures the move since the
        // last step. Blending evens out jerky input: at dt 0.02 the velocity goes a fifth of the
        // way to the new value.
        Vector2 newVelocity = (content->AnchoredPosition() - m_previousPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, dt * 10.0f);
    }
    if (content->AnchoredPosition() != m_previousPosition) {
        // Stored before the listeners run, so a move made by a listener is reported in the next
        // step.
        m_previousPosition = content->AnchoredPosition();
        onValueChanged.Invoke(NormalizedPosition());
    }
}

float ScrollRect::NormalizedOn(int axis) {
    UpdateBounds();
    float contentSize = At(m_contentBounds.size(), axis), viewSize = At(m_viewBounds.size(), axis);
    float contentMin = At(m_contentBounds.min(), axis), viewMin = At(m_viewBounds.min(), axis);
    // Content that fits has no travel to divide by, so the answer is just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
    // With the view at 0 to 100 and content at -50 to 250 this is 50 / 200 = 0.25. It is not
    // clamped, so overshoot gives values outside 0 to 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's lower edge 50 below the
// view's. It sets the local position directly, so it also moves an axis that is disabled for
// dragging.
void ScrollRect::SetNormalizedOn(float value, int axis) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = At(m_contentBounds.size(), axis) - At(m_viewBounds.size(), axis);
    float wantedMin = At(m_viewBounds.min(), axis) - value * hidden;
    float move = wantedMin - At(m_contentBounds.min(), axis);
    Vector3 local = content->LocalPosition();
    if (std::fabs(move) > 0.01f) {
        (axis == 0 ? local.x : local.y) += move;
        content->SetLocalPosition(local);
        // Otherwise leftover inertia would carry the content away from the requested place.
        At(m_velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() { return {NormalizedOn(0), NormalizedOn(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOn(position.x, 0);
    SetNormalizedOn(position.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() { return NormalizedOn(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(value, 0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedOn(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOn(value, 1); }

} // namespace Engine
