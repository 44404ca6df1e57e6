#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"
#include "packages/debugmenu/Core/Members/Value.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

struct ParameterPresenterArgs {
    std::string Name;
    const DeclaredType* Type = nullptr;
    friend bool operator==(const ParameterPresenterArgs&, const ParameterPresenterArgs&) = default;
};

// One input of an action: a toggle for a bool parameter, an input field for any other. Its
// controls keep what was last entered when it is reused for another parameter. Value is the
// active control's content (text or bool), none when neither is active.
class ParameterPresenter final : public TargetPresenter<std::optional<ParameterPresenterArgs>> {
public:
    using Args = ParameterPresenterArgs;

    Engine::Ref<Engine::TextLabel> m_nameText;
    Engine::Ref<Engine::TextInputField> m_inputField;
    Engine::Ref<Engine::Toggle> m_toggle;

    Engine::UiEvent<const DebugMenu::Value&>& ValueChangedEvent() noexcept { return m_valueChangedEvent; }
    DebugMenu::Value Value() const;
    void SetValue(const DebugMenu::Value& value);

    void Show(std::optional<Args> args) override;
    void Hide(bool actuallyHide = true) override;
    void OnEndEditInputEventHandler(const std::string& input);
    void OnToggleValueChangedHandler(bool val);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ParameterPresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::UiEvent<const DebugMenu::Value&> m_valueChangedEvent;
    PresenterConnection m_endEdit;
    PresenterConnection m_toggled;
};

} // namespace Velostra::DebugMenu
