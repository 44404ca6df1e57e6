#pragma once

#include <string>

#include "editor/Cell/EditorCellView.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

class SelectedEditorCellState;

// The lock-value field: each text change clears the selected cell's locks (a cell carries at
// most one) and sets the one of its type, a whole number for Score, ScorePercent, Moves,
// WoodPlanks and PepperBombs (text that is not one is logged and leaves no lock), the text
// for ScoreTable, a flag for RV and the nests; the lock label follows. A new selection shows
// the cell's value in the field without writing the cell.
class SetEditorCellValueCommand final : public Engine::Behaviour {
public:
    void SetCellValue(const std::string& text);
    void CellTypeChanged(Runtime::CellLockType type);
    void ResetValues();

    // The value the field shows for the cell: its number for the numbered locks, the table
    // key for ScoreTable, the empty text otherwise.
    static std::string ValueText(const EditorCellView& cell);

    Engine::Ref<Engine::TextInputField> m_valueField;
    Engine::Ref<SelectedEditorCellState> m_selectedEditorCellState;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectedCellChanged(const Engine::Ref<EditorCellView>& cell);

    Engine::Connection m_fieldChanged;
    Engine::Connection m_selectionChanged;
};

} // namespace Client::LevelEditor
