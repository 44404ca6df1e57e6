#pragma once

#include <cstdint>
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/EventHandlers.h"

namespace Engine {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// The common base of the UI controls: an interactable flag and the look of the control's
// states (normal, highlighted under the pointer, pressed, selected, disabled) on its target
// graphic. A control is interactable when its flag is set and no enclosing canvas group
// forbids interaction. Pressing an interactable control selects it.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : int { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    ~Selectable() override;

    bool Interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool interactable);
    // The flag and the canvas groups above.
    bool IsInteractable() const;

    Transition GetTransition() const noexcept { return m_transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const noexcept { return m_colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const noexcept { return m_sprites; }
    void SetSprites(SpriteState sprites) { m_sprites = std::move(sprites); }
    const Ref<Graphic>& TargetGraphic() const noexcept { return m_targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic);

    SelectionState CurrentSelectionState() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable();
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

    // Shows the current state on the target graphic.
    void Refresh(bool instant = false);
    bool IsPointerInside() const noexcept { return m_pointerInside; }
    bool IsPointerDown() const noexcept { return m_pointerDown; }

private:
    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_sprites;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
    SelectionState m_shown = SelectionState::Normal;
    bool m_shownOnce = false;
    // The canvas groups' verdict, read again only when CanvasGroup::Version() moved.
    mutable std::uint64_t m_groupsReadAt = 0;
    mutable bool m_groupsAllow = true;
};

} // namespace Engine
