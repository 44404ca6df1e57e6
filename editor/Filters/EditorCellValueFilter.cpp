/*
 * Decides anew on every update whether the lock value can be edited, so it follows both a new
 * selection and a new type on the same cell.
 */
#include "editor/Filters/EditorCellValueFilter.h"

#include "editor/Cell/SelectedEditorCellState.h"

namespace Client::LevelEditor {

void EditorCellValueFilter::Update() {
    if (!m_valueField || !m_selectedEditorCellState) return;
    using Runtime::CellLockType;
    const Engine::Ref<EditorCellView> cell = m_selectedEditorCellState->Value();
    // The types without a value are listed, so a new lock type counts as taking one until it is
    // added here. A null cell ends the test before its type is read.
    const bool takesValue = cell && cell->CellLockType != CellLockType::None && cell->CellLockType != CellLockType::RV &&
                            cell->CellLockType != CellLockType::ChickenNest &&
                            cell->CellLockType != CellLockType::ChickenNestBrown;
    m_valueField->SetInteractable(takesValue);
}

} // namespace Client::LevelEditor
