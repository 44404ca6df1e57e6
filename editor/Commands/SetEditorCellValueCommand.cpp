/*
 * Edits and selections travel in opposite directions over the two connections made in Start: field
 * text goes through SetCellValue into the selected cell, and a newly selected cell goes through
 * ValueText into the field. The member that receives the text is chosen by the cell's own
 * CellLockType, so a caller of CellTypeChanged has to store the new type in the cell first. Each
 * write starts from ResetValues and ends by refreshing the cell's label. Without a selected cell
 * the writing methods do nothing.
 */
#include "editor/Commands/SetEditorCellValueCommand.h"

#include <optional>

#include "editor/Cell/SelectedEditorCellState.h"
#include "engine/Core/Log.h"
#include "editor/Level/SettingText.h"

namespace Client::LevelEditor {

using Runtime::CellLockType;

void SetEditorCellValueCommand::Start() {
    if (m_valueField)
        m_fieldChanged = m_valueField->onValueChanged.Connect(
            [self = Engine::Ref<SetEditorCellValueCommand>(this)](std::string text) { self->SetCellValue(text); });
    if (m_selectedEditorCellState)
        m_selectionChanged = m_selectedEditorCellState->Changed.Connect(
            [self = Engine::Ref<SetEditorCellValueCommand>(this)](Engine::Ref<EditorCellView> cell) {
                self->OnSelectedCellChanged(cell);
            });
}

void SetEditorCellValueCommand::OnDestroy() {
    m_fieldChanged.Disconnect();
    m_selectionChanged.Disconnect();
}

// Leaves CellLockType and the label alone, which lets SetCellValue still switch on the type after
// the reset; a caller that stops here has to refresh the label itself.
void SetEditorCellValueCommand::ResetValues() {
    const Engine::Ref<EditorCellView> cell = m_selectedEditorCellState ? m_selectedEditorCellState->Value() : nullptr;
    if (!cell) return;
    cell->ScoreToUnlock = cell->ScorePercentToUnlock = cell->MovesToUnlock = cell->WoodPlanks = cell->PepperBombs = 0;
    cell->ScoreTableToUnlock.reset();
    cell->RVToUnlock = cell->IsChickenOccupies = cell->IsChickenBrownOccupies = false;
}

void SetEditorCellValueCommand::SetCellValue(const std::string& text) {
    const Engine::Ref<EditorCellView> cell = m_selectedEditorCellState ? m_selectedEditorCellState->Value() : nullptr;
    if (!cell) return;
    ResetValues();
    // Stays null for None, RV and the two nests, whose text is ignored and raises no error.
    int* number = nullptr;
    switch (cell->CellLockType) {
    case CellLockType::None: break;
    case CellLockType::Score: number = &cell->ScoreToUnlock; break;
    case CellLockType::ScorePercent: number = &cell->ScorePercentToUnlock; break;
    // Empty text still engages the optional, which differs from the key-less state ResetValues
    // leaves, though ValueText shows both as empty.
    case CellLockType::ScoreTable: cell->ScoreTableToUnlock = text; break;
    case CellLockType::Moves: number = &cell->MovesToUnlock; break;
    case CellLockType::RV: cell->RVToUnlock = true; break;
    case CellLockType::WoodPlanks: number = &cell->WoodPlanks; break;
    case CellLockType::ChickenNest: cell->IsChickenOccupies = true; break;
    case CellLockType::PepperBombs: number = &cell->PepperBombs; break;
    case CellLockType::ChickenNestBrown: cell->IsChickenBrownOccupies = true; break;
    }
    // `number` points at a member the reset has already set to 0: for Moves, "12" stores 12 in
    // MovesToUnlock, while "abc" logs the error and leaves 0.
    if (number) {
        if (const std::optional<int> value = SettingText::ReadWhole(text))
            *number = *value;
        else
            Engine::Log::Error("The lock value '{}' is not a whole number; the cell {}.{} keeps no lock value", text,
                               cell->Position()[0], cell->Position()[1]);
    }
    cell->SetLockTypeText();
}

void SetEditorCellValueCommand::CellTypeChanged(CellLockType type) {
    const Engine::Ref<EditorCellView> cell = m_selectedEditorCellState ? m_selectedEditorCellState->Value() : nullptr;
    if (!cell) return;
    if (type == CellLockType::RV || type == CellLockType::ChickenNest || type == CellLockType::ChickenNestBrown) {
        ResetValues();
        if (type == CellLockType::RV) cell->RVToUnlock = true;
        if (type == CellLockType::ChickenNest) cell->IsChickenOccupies = true;
        if (type == CellLockType::ChickenNestBrown) cell->IsChickenBrownOccupies = true;
    }
    // The final values follow the cell's stored type, since SetCellValue resets again and reads
    // CellLockType instead of `type`.
    SetCellValue(m_valueField ? m_valueField->GetText() : std::string());
}

std::string SetEditorCellValueCommand::ValueText(const EditorCellView& cell) {
    switch (cell.CellLockType) {
    case CellLockType::Score: return SettingText::Write(cell.ScoreToUnlock);
    case CellLockType::ScorePercent: return SettingText::Write(cell.ScorePercentToUnlock);
    case CellLockType::ScoreTable: return cell.ScoreTableToUnlock.value_or("");
    case CellLockType::Moves: return SettingText::Write(cell.MovesToUnlock);
    case CellLockType::WoodPlanks: return SettingText::Write(cell.WoodPlanks);
    case CellLockType::PepperBombs: return SettingText::Write(cell.PepperBombs);
    default: return {};
    }
}

// Shown without a change event, so the field's handler never writes the new selection.
void SetEditorCellValueCommand::OnSelectedCellChanged(const Engine::Ref<EditorCellView>& cell) {
    // With no cell selected the field keeps its last text.
    if (cell && m_valueField) m_valueField->SetTextWithoutNotify(ValueText(*cell));
}

} // namespace Client::LevelEditor
