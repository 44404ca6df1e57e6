/*
 * Keeps one on/off state and its graphic in step: clicks and submits reach Set through Flip, and
 * Set stores the state, updates the graphic and then notifies.
 */
#include "engine/Ui/Toggle.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Graphic.h"

namespace Engine {

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    m_graphic = std::move(graphic);
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(m_graphic);
}

void Toggle::Set(bool on, bool notify) {
    // An unchanged value ends here, so a listener that sets the same value again causes no second
    // raise.
    if (m_isOn == on) return;
    m_isOn = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = m_graphic.Get()) graphic->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

} // namespace Engine
