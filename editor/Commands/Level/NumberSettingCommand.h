#pragma once

#include <optional>
#include <string>

#include "editor/Commands/Level/LevelSettingCommand.h"
#include "editor/Level/SettingText.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

// A whole-number setting: the input's text read as a decimal whole number (sign and blanks
// around allowed); text that is no such number, the empty text included, leaves the setting
// as it was. A refresh shows the number.
template <int EditorLevelView::*Member>
class WholeSettingCommand final : public LevelSettingCommand<Engine::TextInputField> {
protected:
    Engine::Connection Listen(Engine::TextInputField& field) override {
        return field.onValueChanged.Connect([self = Engine::Ref<WholeSettingCommand>(this)](std::string text) {
            if (!self->Ready()) return;
            if (const std::optional<int> value = SettingText::ReadWhole(text))
                self->Level().*Member = *value;
        });
    }
    void Refresh() override { m_control->SetText(SettingText::Write(Level().*Member)); }
};

// An optional number (int or float): the empty text unsets it; otherwise the text is read as
// a number, "." the decimal point whatever the locale, and text that is no number leaves the
// setting as it was. A refresh shows the number, empty when unset.
template <typename T, std::optional<T> EditorLevelView::*Member>
class OptionalNumberSettingCommand final : public LevelSettingCommand<Engine::TextInputField> {
protected:
    Engine::Connection Listen(Engine::TextInputField& field) override {
        return field.onValueChanged.Connect([self = Engine::Ref<OptionalNumberSettingCommand>(this)](std::string text) {
            if (!self->Ready()) return;
            if (text.empty()) {
                (self->Level().*Member).reset();
                return;
            }
            if (const std::optional<T> value = SettingText::Read<T>(text)) self->Level().*Member = *value;
        });
    }
    void Refresh() override {
        const std::optional<T>& value = Level().*Member;
        m_control->SetText(value ? SettingText::Write(*value) : std::string());
    }
};

} // namespace Client::LevelEditor
