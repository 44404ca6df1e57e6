#pragma once

#include <array>
#include <vector>

#include "editor/Cell/EditorCellView.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class SelectEditorCellCommand;

// The editor's board: all 91 cells in creation order (GameField) and the placed ones in the
// order they were placed (Cells), which is the order a saved level lists them. Misuse is
// logged as an error and changes nothing.
class EditorGameFieldView final : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<EditorCellView>>& GameField() const noexcept { return m_gameField; }
    const std::vector<Engine::Ref<EditorCellView>>& Cells() const noexcept { return m_cells; }

    bool IsCellOnGameField(const Engine::Ref<EditorCellView>& cell) const;
    // Appends the cell to Cells and runs its place command.
    void AddCellOnGameField(const Engine::Ref<EditorCellView>& cell);
    // Resets the cell, takes it out of Cells and runs its remove command.
    void RemoveCellOnGameField(const Engine::Ref<EditorCellView>& cell);
    void AddEmptyCellOnGameField(const Engine::Ref<EditorCellView>& cell) { m_gameField.push_back(cell); }
    // The first cell of GameField at `position`; none (logged) when the board has no such cell.
    Engine::Ref<EditorCellView> GetEmptyCell(std::array<int, 2> position) const;

    Engine::Ref<SelectEditorCellCommand> m_selectEditorCellCommand;

private:
    std::vector<Engine::Ref<EditorCellView>> m_gameField;
    std::vector<Engine::Ref<EditorCellView>> m_cells;
};

} // namespace Client::LevelEditor
