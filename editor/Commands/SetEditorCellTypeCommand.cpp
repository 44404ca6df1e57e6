/*
 * Links the lock type dropdown with the selected cell in both directions. A dropdown change writes
 * the type to the cell held by the selection state and then tells the value command; a selection
 * change shows the new cell's type in the dropdown. The dropdown index is cast straight to the
 * enum and back, so the options must follow the enum's order.
 */
#include "editor/Commands/SetEditorCellTypeCommand.h"

#include "editor/Cell/SelectedEditorCellState.h"
#include "editor/Commands/SetEditorCellValueCommand.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

using Runtime::CellLockType;

void SetEditorCellTypeCommand::Start() {
    if (m_typeDropdown)
        m_dropdownChanged = m_typeDropdown->onValueChanged.Connect(
            [self = Engine::Ref<SetEditorCellTypeCommand>(this)](int index) { self->SetCellType(index); });
    if (m_selectedEditorCellState)
        m_selectionChanged = m_selectedEditorCellState->Changed.Connect(
            [self = Engine::Ref<SetEditorCellTypeCommand>(this)](Engine::Ref<EditorCellView> cell) {
                self->OnSelectedCellChanged(cell);
            });
}

void SetEditorCellTypeCommand::OnDestroy() {
    m_dropdownChanged.Disconnect();
    m_selectionChanged.Disconnect();
}

void SetEditorCellTypeCommand::SetCellType(int index) {
    const Engine::Ref<EditorCellView> cell = m_selectedEditorCellState ? m_selectedEditorCellState->Value() : nullptr;
    if (!cell) return;
    // ChickenNestBrown is the upper bound, so a lock type added after it is rejected until this
    // test is extended.
    if (index < 0 || index > static_cast<int>(CellLockType::ChickenNestBrown)) {
        Engine::Log::Error("The lock type {} is not one of the cell's lock types", index);
        return;
    }
    const auto type = static_cast<CellLockType>(index);
    cell->CellLockType = type;
    // For these four types the value field is emptied; for the others its text stays. The cell
    // already carries the new type by then.
    if ((type == CellLockType::None || type == CellLockType::RV || type == CellLockType::ChickenNest ||
         type == CellLockType::ChickenNestBrown) &&
        m_valueField)
        m_valueField->SetText("");
    if (m_setEditorCellValueCommand) m_setEditorCellValueCommand->CellTypeChanged(type);
}

// Shown without a change event, so the dropdown's handler never writes the new selection.
void SetEditorCellTypeCommand::OnSelectedCellChanged(const Engine::Ref<EditorCellView>& cell) {
    // With no cell selected the dropdown keeps showing the last type.
    if (cell && m_typeDropdown) m_typeDropdown->SetValueWithoutNotify(static_cast<int>(cell->CellLockType));
}

} // namespace Client::LevelEditor
