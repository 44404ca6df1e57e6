#pragma once

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

class SelectedEditorCellState;

// The lock-value field takes input only while the selected cell's type carries a value (not
// None, RV or either nest).
class EditorCellValueFilter final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextInputField> m_valueField;
    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;

protected:
    void Update() override;
};

} // namespace Client::LevelEditor
