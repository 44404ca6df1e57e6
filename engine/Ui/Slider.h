#pragma once

#include "engine/Ui/Selectable.h"
#include "engine/Ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A value in a range, shown by a fill and a handle and moved by dragging.
// - Every write of the value goes through the same rule: clamped into MinValue..MaxValue
//   (the lower bound first), rounded to a whole number when WholeNumbers is on; when the
//   result differs from the current value it is stored, the visuals follow, and
//   onValueChanged is raised (SetValueWithoutNotify stays silent).
// - Changing the range or WholeNumbers re-applies the rule to the current value.
// - NormalizedValue is the value's fraction of the range (0 for an empty range); writing it
//   clamps to 0..1 and maps onto the range.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    UiEvent<float> onValueChanged;

    float Value() const noexcept { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const noexcept { return m_minValue; }
    void SetMinValue(float value);
    float MaxValue() const noexcept { return m_maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const noexcept { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Engine::Slider::Direction GetDirection() const noexcept { return m_direction; }
    void SetDirection(Engine::Slider::Direction direction);

    const Ref<RectTransform>& FillRect() const noexcept { return m_fillRect; }
    void SetFillRect(Ref<RectTransform> rect);
    const Ref<RectTransform>& HandleRect() const noexcept { return m_handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Slider>(*this); }

protected:
    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool Reversed() const;
    int Axis() const;

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    Engine::Slider::Direction m_direction = Engine::Slider::Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};

} // namespace Engine
