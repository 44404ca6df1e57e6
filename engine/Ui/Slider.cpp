/*
 * Turns a value in a range into anchor positions of the fill and handle, and pointer positions
 * back into a value. Writes go through Set, which clamps, stores, redraws and then notifies.
 * Pointer presses and drags reach it through UpdateDrag and SetNormalizedValue, so they obey the
 * same rule as calls from code.
 */
#include "engine/Ui/Slider.h"

#include "engine/Math/Mathf.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {

float Slider::ClampValue(float value) const {
    float v = Mathf::Clamp(value, m_minValue, m_maxValue);
    if (m_wholeNumbers) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    float v = ClampValue(value);
    if (m_value == v) return;
    // Stored before the event is raised, so a listener that reads Value sees the new number.
    m_value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetMinValue(float value) {
    if (m_minValue == value) return;
    m_minValue = value;
    Set(m_value, true);
    // Needed even when Set returned early: the value may stand while its fraction moves. Value 5
    // sits at 0.5 in 0..10 but at 0 in 5..10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (m_maxValue == value) return;
    m_maxValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (m_wholeNumbers == whole) return;
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_minValue, m_maxValue, value)); }

void Slider::SetDirection(Engine::Slider::Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
    m_fillRect = std::move(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    m_handleRect = std::move(rect);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_value, false);
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(m_fillRect);
    map.Remap(m_handleRect);
}

bool Slider::Reversed() const {
    return m_direction == Engine::Slider::Direction::RightToLeft || m_direction == Engine::Slider::Direction::TopToBottom;
}

int Slider::Axis() const {
    return m_direction == Engine::Slider::Direction::LeftToRight || m_direction == Engine::Slider::Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Axis();
    // The fill spans from its starting edge to the value. At n = 0.25 LeftToRight gives x anchors
    // 0..0.25, RightToLeft 0.75..1.
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        if (Reversed())
            (axis == 0 ? lo.x : lo.y) = 1.0f - n;
        else
            (axis == 0 ? hi.x : hi.y) = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        // Both anchors get this one coordinate, so the handle follows a point along the axis and
        // spans the area across it.
        float at = Reversed() ? 1.0f - n : n;
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// The parent of the handle, or of the fill when there is no handle, is the track. With r.x = -100,
// width 200 and local.x = 50, n is 150 / 200 = 0.75, or 0.25 when reversed.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* moving = m_handleRect.Get() ? m_handleRect.Get() : m_fillRect.Get();
    auto* area = moving ? dynamic_cast<RectTransform*>(moving->Parent()) : nullptr;
    if (!area) return;
    Rect r = area->GetRect();
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(eventData.position, eventData.PressEventCamera(), local)) return;
    float size = Axis() == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    float n = Mathf::Clamp01(((Axis() == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on every drag event, since the control can become non-interactable after the press.
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

} // namespace Engine
