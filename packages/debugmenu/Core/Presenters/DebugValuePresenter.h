#pragma once

#include <memory>
#include <string>

#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Presenters/BaseDebugItemPresenter.h"

namespace Velostra::DebugMenu {

// A value row: a toggle for a bool value, an input field for any other, interactable unless
// the value is read-only, kept in step with the value's ValueChangedEvent. The end of an edit
// writes the typed text to the value once; the toggle writes its state.
class DebugValuePresenter final : public BaseDebugItemPresenter<IDebugValue> {
public:
    Engine::Ref<Engine::TextInputField> m_inputField;
    Engine::Ref<Engine::Toggle> m_toggle;

    void Show(std::shared_ptr<IDebugValue> value) override;
    void Hide(bool actuallyHide = true) override;
    void OnValueChangedEventHandler(const DebugMenu::Value& val);
    void OnEndEditInputEventHandler(const std::string& input);
    void OnToggleValueChangedHandler(bool val);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DebugValuePresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    PresenterConnection m_valueChanged;
    PresenterConnection m_endEdit;
    PresenterConnection m_toggled;
};

} // namespace Velostra::DebugMenu
