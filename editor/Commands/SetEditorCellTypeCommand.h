#pragma once

#include "editor/Cell/EditorCellView.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

class SelectedEditorCellState;
class SetEditorCellValueCommand;

// The lock-type dropdown: a choice sets the selected cell's type (the option's index is the
// type's value), empties the value field for the types without a value, and lets the value
// command apply the field's text. A new selection shows the cell's type without writing it.
class SetEditorCellTypeCommand final : public Engine::Behaviour {
public:
    void SetCellType(int index);

    Engine::Ref<Engine::TextDropdown> m_typeDropdown;
    Engine::Ref<Engine::TextInputField> m_valueField;
    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;
    Engine::Ref<SetEditorCellValueCommand> m_setEditorCellValueCommand;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectedCellChanged(const Engine::Ref<EditorCellView>& cell);

    Engine::Connection m_dropdownChanged;
    Engine::Connection m_selectionChanged;
};

} // namespace Client::LevelEditor
