/*
 * Passes the position toggle's value on to the board's cells, skipping those without a label
 * command.
 */
#include "editor/Cell/ShowEditorCellsPositionCommand.h"

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/ShowEditorCellPositionCommand.h"

namespace Client::LevelEditor {

void ShowEditorCellsPositionCommand::Awake() {
    // Only later changes are heard; the toggle's state at this moment is not applied to the
    // labels.
    if (m_toggle) m_changed = m_toggle->onValueChanged.Connect(
            [self = Engine::Ref<ShowEditorCellsPositionCommand>(this)](bool show) { self->Execute(show); });
}

void ShowEditorCellsPositionCommand::Execute(bool show) {
    if (!m_gameFieldView) return;
    for (const Engine::Ref<EditorCellView>& cell : m_gameFieldView->GameField())
        if (cell && cell->m_showPositionCommand) cell->m_showPositionCommand->Execute(show);
}

} // namespace Client::LevelEditor
