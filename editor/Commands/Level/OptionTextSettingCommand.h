#pragma once

#include <cstddef>
#include <string>

#include "editor/Commands/Level/LevelSettingCommand.h"
#include "engine/Ui/TextDropdown.h"

namespace Client::LevelEditor {

// A setting chosen from a dropdown's texts: a choice writes the option's text; at start the
// setting takes option 0's text. A refresh selects the first option reading the selected
// level's setting; a setting that no option reads is kept as loaded and the dropdown left as
// it is (logged as a warning), so a level naming a preset this build does not list keeps it.
template <std::string EditorLevelView::*Member>
class OptionTextSettingCommand final : public LevelSettingCommand<Engine::TextDropdown> {
protected:
    Engine::Connection Listen(Engine::TextDropdown& dropdown) override {
        return dropdown.onValueChanged.Connect([self = Engine::Ref<OptionTextSettingCommand>(this)](int index) {
            if (self->Ready()) self->Write(index);
        });
    }
    void Start() override {
        if (Ready()) Write(0);
    }
    void Refresh() override {
        const Engine::Ref<EditorLevelView> selected = m_selectedEditorLevelState->Value();
        const std::string& wanted = (selected ? *selected : Level()).*Member;
        const auto& options = m_control->Options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i].text != wanted) continue;
            m_control->SetValue(static_cast<int>(i));
            return;
        }
        Engine::Log::Warning("{}: the level's '{}' is not among the options; it is kept as loaded", GetGameObject().Name(),
                             wanted);
    }

private:
    void Write(int index) {
        const auto& options = m_control->Options();
        if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
        Level().*Member = options[static_cast<std::size_t>(index)].text;
    }
};

} // namespace Client::LevelEditor
