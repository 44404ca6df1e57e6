#pragma once

#include <string>

#include "editor/Commands/Level/LevelSettingCommand.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

// A text setting: the input's text, unchanged, on every change; a refresh shows the setting.
template <std::string EditorLevelView::*Member>
class TextSettingCommand final : public LevelSettingCommand<Engine::TextInputField> {
protected:
    Engine::Connection Listen(Engine::TextInputField& field) override {
        return field.onValueChanged.Connect([self = Engine::Ref<TextSettingCommand>(this)](std::string text) {
            if (self->Ready()) self->Level().*Member = std::move(text);
        });
    }
    void Refresh() override { m_control->SetText(Level().*Member); }
};

// A text setting taken only when an edit ends, not on every keystroke; a refresh shows the
// setting, empty when it is unset.
template <std::optional<std::string> EditorLevelView::*Member>
class EndEditTextSettingCommand final : public LevelSettingCommand<Engine::TextInputField> {
protected:
    Engine::Connection Listen(Engine::TextInputField& field) override {
        return field.onEndEdit.Connect([self = Engine::Ref<EndEditTextSettingCommand>(this)](std::string text) {
            if (self->Ready()) self->Level().*Member = std::move(text);
        });
    }
    void Refresh() override { m_control->SetText((Level().*Member).value_or("")); }
};

} // namespace Client::LevelEditor
