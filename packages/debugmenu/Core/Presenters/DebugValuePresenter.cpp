/*
 * Couples a value with one of two editors in both directions: ValueChangedEvent updates the
 * controls, and the edit handlers write back through SetValue. The handlers look up Target when
 * they run, so the wiring made in Awake serves whichever value is bound at the time and writes
 * nothing when there is none.
 */
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"

#include "packages/debugmenu/Core/Presenters/DeclaredTypes.h"
#include "packages/debugmenu/Core/Presenters/EditorControls.h"

namespace Velostra::DebugMenu {

void DebugValuePresenter::Awake() {
    WireEditors(*this, m_inputField, m_toggle, m_endEdit, m_toggled);
    BaseDebugItemPresenter::Awake();
}

void DebugValuePresenter::Show(std::shared_ptr<IDebugValue> value) {
    m_valueChanged.Disconnect();
    BaseDebugItemPresenter::Show(std::move(value));
    const auto& target = Target();
    // Without both controls the row keeps its name and description but does not follow the value.
    if (!target || !m_inputField || !m_toggle) return;
    const bool isBool = target->ValueType() == DeclaredTypes::Bool();
    m_inputField->GetGameObject().SetActive(!isBool);
    m_toggle->GetGameObject().SetActive(isBool);
    if (isBool)
        m_toggle->SetInteractable(!target->ReadOnly());
    else
        m_inputField->SetInteractable(!target->ReadOnly());
    OnValueChangedEventHandler(target->Value());
    Engine::Ref<DebugValuePresenter> self(this);
    m_valueChanged = target->ValueChangedEvent().Connect([self](const DebugMenu::Value& val) {
        if (self) self->OnValueChangedEventHandler(val);
    });
}

void DebugValuePresenter::Hide(bool actuallyHide) {
    m_valueChanged.Disconnect();
    BaseDebugItemPresenter::Hide(actuallyHide);
}

void DebugValuePresenter::OnValueChangedEventHandler(const DebugMenu::Value& val) {
    // A none value empties the field; the toggle below changes only for a bool and otherwise keeps
    // its state.
    if (m_inputField) m_inputField->SetText(val.IsNone() ? std::string() : val.ToText());
    if (m_toggle)
        if (const bool* on = val.TryGet<bool>()) m_toggle->SetIsOn(*on);
}

void DebugValuePresenter::OnEndEditInputEventHandler(const std::string& input) {
    // The text is passed on as a string Value whatever the value's declared type; nothing is
    // parsed here.
    if (Target()) Target()->SetValue(DebugMenu::Value(input));
}

void DebugValuePresenter::OnToggleValueChangedHandler(bool val) {
    if (Target()) Target()->SetValue(DebugMenu::Value(val));
}

void DebugValuePresenter::RemapReferences(const Engine::CloneMap& map) {
    BaseDebugItemPresenter::RemapReferences(map);
    map.Remap(m_inputField);
    map.Remap(m_toggle);
}

} // namespace Velostra::DebugMenu
