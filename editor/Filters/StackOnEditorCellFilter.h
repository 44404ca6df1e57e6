#pragma once

#include "engine/Scenes/Behaviour.h"
#include "editor/Cell/SelectedEditorCellState.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {


// The stack field takes input only while a cell is selected.
class StackOnEditorCellFilter final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextInputField> m_stackField;
    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;

protected:
    void Update() override {
        if (m_stackField && m_selectedEditorCellState)
            m_stackField->SetInteractable(static_cast<bool>(m_selectedEditorCellState->Value()));
    }
};

} // namespace Client::LevelEditor
