/*
 * Moves the selection mark between cells, writing the shared selection state in between.
 */
#include "editor/Cell/SelectEditorCellCommand.h"

#include "editor/Cell/SelectedEditorCellState.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void SelectEditorCellCommand::Execute(Engine::Ref<EditorCellView> cell) {
    // The old mark goes off first, so selecting the same cell again ends with its mark on.
    if (const Engine::Ref<EditorCellView> previous = m_selectedEditorCellState->Value())
        if (Engine::GameObject* mark = previous->SelectedMark()) mark->SetActive(false);
    m_selectedEditorCellState->SetValue(cell);
    if (cell)
        if (Engine::GameObject* mark = cell->SelectedMark()) mark->SetActive(true);
}

} // namespace Client::LevelEditor
