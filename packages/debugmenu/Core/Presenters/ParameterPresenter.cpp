#include "packages/debugmenu/Core/Presenters/ParameterPresenter.h"

#include "engine/Core/Log.h"
#include "packages/debugmenu/Core/Presenters/DeclaredTypes.h"
#include "packages/debugmenu/Core/Presenters/EditorControls.h"

namespace Velostra::DebugMenu {

void ParameterPresenter::Awake() {
    WireEditors(*this, m_inputField, m_toggle, m_endEdit, m_toggled);
    TargetPresenter::Awake();
}

DebugMenu::Value ParameterPresenter::Value() const {
    if (m_inputField && m_inputField->GetGameObject().ActiveSelf()) return DebugMenu::Value(m_inputField->GetText());
    if (m_toggle && m_toggle->GetGameObject().ActiveSelf()) return DebugMenu::Value(m_toggle->IsOn());
    return {};
}

void ParameterPresenter::SetValue(const DebugMenu::Value& value) {
    if (m_inputField && m_inputField->GetGameObject().ActiveSelf()) m_inputField->SetText(value.ToText());
    if (m_toggle && m_toggle->GetGameObject().ActiveSelf())
        if (const bool* on = value.TryGet<bool>()) m_toggle->SetIsOn(*on);
}

void ParameterPresenter::Show(std::optional<Args> args) {
    TargetPresenter::Show(std::move(args));
    if (!Target() || !m_inputField || !m_toggle) return;
    if (m_nameText) m_nameText->SetText(Target()->Name);
    const bool isBool = Target()->Type == DeclaredTypes::Bool();
    m_inputField->GetGameObject().SetActive(!isBool);
    m_toggle->GetGameObject().SetActive(isBool);
}

void ParameterPresenter::Hide(bool actuallyHide) {
    if (m_toggle) m_toggle->GetGameObject().SetActive(false);
    if (m_inputField) m_inputField->GetGameObject().SetActive(false);
    TargetPresenter::Hide(actuallyHide);
}

void ParameterPresenter::OnEndEditInputEventHandler(const std::string& input) {
    m_valueChangedEvent.Invoke(DebugMenu::Value(input));
}

void ParameterPresenter::OnToggleValueChangedHandler(bool val) { m_valueChangedEvent.Invoke(DebugMenu::Value(val)); }

void ParameterPresenter::RemapReferences(const Engine::CloneMap& map) {
    TargetPresenter::RemapReferences(map);
    map.Remap(m_nameText);
    map.Remap(m_inputField);
    map.Remap(m_toggle);
}

} // namespace Velostra::DebugMenu
