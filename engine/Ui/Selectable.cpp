/*
 * Keeps track of how a control is being pointed at, pressed and selected, and shows the resulting
 * state on a target graphic by tint or sprite. Event handlers set flags and call Refresh, which
 * asks CurrentSelectionState for the one state to show and applies it if it changed. Update
 * repeats the comparison for changes that arrive without an event. The event system owns the
 * selection; m_selected only follows its select and deselect calls.
 */
#include "engine/Ui/Selectable.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Image.h"

namespace Engine {

Selectable::Selectable() = default;
// Copies the settings only. Pointer, selection and shown state and the cached group answer are
// left out, so a copy does not start out pressed or selected because its source was.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other), m_interactable(other.m_interactable), m_transition(other.m_transition),
      m_colors(other.m_colors), m_sprites(other.m_sprites), m_targetGraphic(other.m_targetGraphic) {}
Selectable::~Selectable() = default;

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; the lookup only fills an empty reference.
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(m_targetGraphic); }

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    m_pointerInside = false;
    m_pointerDown = false;
    m_selected = false;
    // Makes the next Refresh apply its state even if it equals the last one shown.
    m_shownOnce = false;
}

void Selectable::Update() {
    // Catches changes that come without a Refresh call, such as a canvas group starting to block
    // interaction.
    if (CurrentSelectionState() != m_shown) Refresh();
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable && IsAttached()) {
        // A control that stops being interactable loses the selection.
        if (EventSystem* system = EventSystem::Current())
            if (system->CurrentSelectedGameObject().Get() == &GetGameObject()) system->SetSelectedGameObject({});
    }
    Refresh();
}

// The group lookup is cached until CanvasGroup::Version changes, since Update asks every frame.
// The own flag is tested outside the cache and so takes effect at once.
bool Selectable::IsInteractable() const {
    if (!m_interactable || !IsAttached()) return false;
    const std::uint64_t version = CanvasGroup::Version();
    if (version != m_groupsReadAt) {
        m_groupsAllow = CanvasGroup::AllowsInteraction(GetGameObject());
        m_groupsReadAt = version;
    }
    return m_groupsAllow;
}

void Selectable::SetTransition(Transition transition) {
    m_transition = transition;
    // Instant, because the state may be unchanged and the new setting would otherwise be skipped.
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    Refresh(true);
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    m_targetGraphic = std::move(graphic);
    Refresh(true);
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted. Disabled hides the flags without clearing them, so a control that becomes
// interactable again shows whatever they still say.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Refresh(bool instant) {
    if (!IsAttached() || !IsActiveAndEnabled()) return;
    SelectionState state = CurrentSelectionState();
    // Keeps repeated calls from starting the same fade again.
    if (state == m_shown && m_shownOnce && !instant) return;
    // Recorded even when there is no target, so that Update does not see a difference every frame.
    m_shown = state;
    m_shownOnce = true;
    Graphic* target = m_targetGraphic.Get();
    if (!target) return;
    if (m_transition == Transition::ColorTint) {
        Color c = m_colors.normalColor;
        switch (state) {
        case SelectionState::Highlighted: c = m_colors.highlightedColor; break;
        case SelectionState::Pressed: c = m_colors.pressedColor; break;
        case SelectionState::Selected: c = m_colors.selectedColor; break;
        case SelectionState::Disabled: c = m_colors.disabledColor; break;
        case SelectionState::Normal: break;
        }
        target->CrossFadeColor(c * m_colors.colorMultiplier, instant ? 0.0f : m_colors.fadeDuration, true, true);
    } else if (m_transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(target)) {
            std::shared_ptr<Sprite> sprite;
            switch (state) {
            case SelectionState::Highlighted: sprite = m_sprites.highlightedSprite; break;
            case SelectionState::Pressed: sprite = m_sprites.pressedSprite; break;
            case SelectionState::Selected: sprite = m_sprites.selectedSprite; break;
            case SelectionState::Disabled: sprite = m_sprites.disabledSprite; break;
            case SelectionState::Normal: break;
            }
            // Normal passes null, so the sprite of the state just left is not kept as the
            // override.
            image->SetOverrideSprite(std::move(sprite));
        }
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    Refresh();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Only an interactable control takes the selection, but the press is recorded either way and
    // shows if the control becomes interactable while held.
    if (IsInteractable())
        if (EventSystem* system = eventData.CurrentEventSystem()) system->SetSelectedGameObject(Ref<GameObject>(&GetGameObject()));
    m_pointerDown = true;
    Refresh();
}

// Does not ask whether the control is interactable, so a press is also cleared on one disabled
// while held.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
    Refresh();
}

void Selectable::OnSelect(BaseEventData&) {
    m_selected = true;
    Refresh();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_selected = false;
    Refresh();
}

} // namespace Engine
