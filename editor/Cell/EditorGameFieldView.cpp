/*
 * Keeps the list of placed cells in step with how those cells look. Adding lists the cell and then
 * runs its place command; removing resets it, unlists it and then runs its remove command.
 * Membership is tested first, so adding twice or removing an absent cell ends at the error log.
 * The lookup by position reads the whole board instead, placed cells included.
 */
#include "editor/Cell/EditorGameFieldView.h"

#include <algorithm>

#include "editor/Cell/PlaceEditorCellOnGameFieldCommand.h"
#include "editor/Cell/RemoveEditorCellOnGameFieldCommand.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

bool EditorGameFieldView::IsCellOnGameField(const Engine::Ref<EditorCellView>& cell) const {
    return std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end();
}

void EditorGameFieldView::AddCellOnGameField(const Engine::Ref<EditorCellView>& cell) {
    if (IsCellOnGameField(cell)) {
        Engine::Log::Error("Cell already added on Game Field!");
        return;
    }
    m_cells.push_back(cell);
    if (cell->m_placeCommand) cell->m_placeCommand->Execute();
}

void EditorGameFieldView::RemoveCellOnGameField(const Engine::Ref<EditorCellView>& cell) {
    const auto found = std::find(m_cells.begin(), m_cells.end(), cell);
    if (found == m_cells.end()) {
        Engine::Log::Error("Game Field not contain cell!");
        return;
    }
    // The remove command comes after the reset, so its look changes have the last word.
    cell->OnReset();
    m_cells.erase(found);
    if (cell->m_removeCommand) cell->m_removeCommand->Execute();
}

Engine::Ref<EditorCellView> EditorGameFieldView::GetEmptyCell(std::array<int, 2> position) const {
    for (const Engine::Ref<EditorCellView>& cell : m_gameField)
        if (cell && cell->Position() == position) return cell;
    Engine::Log::Error("No empty cell with position {0}.{1}", position[0], position[1]);
    return {};
}

} // namespace Client::LevelEditor
