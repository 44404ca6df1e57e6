/*
 * Passes the stack field's text to the selected cell, then derives the level's coin target from
 * the stacks of the whole field. The selection handler runs the other way and only fills the text
 * field.
 */
#include "editor/Commands/SetStackOnEditorCellCommand.h"

#include <algorithm>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SelectedEditorCellState.h"
#include "editor/Level/EditorLevelView.h"

namespace Client::LevelEditor {

void SetStackOnEditorCellCommand::Start() {
    if (m_stackField)
        m_fieldChanged = m_stackField->onValueChanged.Connect(
            [self = Engine::Ref<SetStackOnEditorCellCommand>(this)](std::string text) { self->SetStackOnCell(text); });
    if (m_selectedEditorCellState)
        m_selectionChanged = m_selectedEditorCellState->Changed.Connect(
            [self = Engine::Ref<SetStackOnEditorCellCommand>(this)](Engine::Ref<EditorCellView> cell) {
                self->OnSelectedCellChanged(cell);
            });
}

void SetStackOnEditorCellCommand::OnDestroy() {
    m_fieldChanged.Disconnect();
    m_selectionChanged.Disconnect();
}

void SetStackOnEditorCellCommand::SetStackOnCell(const std::string& text) {
    const Engine::Ref<EditorCellView> cell = m_selectedEditorCellState ? m_selectedEditorCellState->Value() : nullptr;
    if (!cell) return;
    cell->SetStackOnCell(text);
    // The cell already has its new stack here; without the level view or the game field only the
    // coin target stays as it was.
    if (!m_editorLevelView || !m_gameFieldView) return;
    int coins = 0;
    // A full recount needs no knowledge of the text just replaced: stacks "0012" and "30" give 2 +
    // 1 = 3. Null cells and cells without a stack add nothing.
    for (const Engine::Ref<EditorCellView>& placed : m_gameFieldView->Cells())
        if (placed && placed->StackOnCell())
            coins += static_cast<int>(std::count(placed->StackOnCell()->begin(), placed->StackOnCell()->end(), '0'));
    m_editorLevelView->TargetCoins = coins;
}

// Shown without a change event, so the field's handler never writes the new selection.
void SetStackOnEditorCellCommand::OnSelectedCellChanged(const Engine::Ref<EditorCellView>& cell) {
    if (cell && m_stackField) m_stackField->SetTextWithoutNotify(cell->StackOnCell().value_or(""));
}

} // namespace Client::LevelEditor
