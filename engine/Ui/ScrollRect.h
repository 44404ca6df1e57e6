#pragma once

#include "engine/Math/Bounds.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/EventHandlers.h"
#include "engine/Ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A view through which a larger content rectangle is dragged or scrolled.
// - Dragging moves the content by the pointer's movement in the view's plane (only along
//   the enabled axes). Elastic lets it go past the edges with growing resistance and springs
//   back after the drag (Elasticity is the spring time); Clamped never lets it past;
//   Unrestricted does neither.
// - With Inertia the content keeps the drag's velocity after release, slowing by
//   DecelerationRate per second.
// - The scroll wheel moves it by ScrollSensitivity per step.
// - onValueChanged carries the normalised position (0 bottom-left, 1 top-right of the
//   content's travel) whenever the content moved in a frame.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    UiEvent<Vector2> onValueChanged;

    const Ref<RectTransform>& Content() const noexcept { return m_content; }
    void SetContent(Ref<RectTransform> content) { m_content = std::move(content); }
    // The view rectangle: the viewport when set, else the scroll view's own rectangle.
    const Ref<RectTransform>& Viewport() const noexcept { return m_viewport; }
    void SetViewport(Ref<RectTransform> viewport) { m_viewport = std::move(viewport); }
    bool Horizontal() const noexcept { return m_horizontal; }
    void SetHorizontal(bool enabled) noexcept { m_horizontal = enabled; }
    bool Vertical() const noexcept { return m_vertical; }
    void SetVertical(bool enabled) noexcept { m_vertical = enabled; }
    Engine::ScrollRect::MovementType GetMovementType() const noexcept { return m_movementType; }
    void SetMovementType(Engine::ScrollRect::MovementType type) noexcept { m_movementType = type; }
    float Elasticity() const noexcept { return m_elasticity; }
    void SetElasticity(float elasticity) noexcept { m_elasticity = elasticity; }
    bool Inertia() const noexcept { return m_inertia; }
    void SetInertia(bool inertia) noexcept { m_inertia = inertia; }
    float DecelerationRate() const noexcept { return m_decelerationRate; }
    void SetDecelerationRate(float rate) noexcept { m_decelerationRate = rate; }
    float ScrollSensitivity() const noexcept { return m_scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) noexcept { m_scrollSensitivity = sensitivity; }
    Vector2 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector2 velocity) noexcept { m_velocity = velocity; }
    void StopMovement() noexcept { m_velocity = {}; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<ScrollRect>(*this); }

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOn(int axis);
    void SetNormalizedOn(float value, int axis);
    // One step of inertia and spring back over dt seconds (LateUpdate's work).
    void Step(float dt);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    Engine::ScrollRect::MovementType m_movementType = Engine::ScrollRect::MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    Bounds m_viewBounds;
    Bounds m_contentBounds;
};

} // namespace Engine
