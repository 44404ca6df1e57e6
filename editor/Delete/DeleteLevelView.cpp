/*
 * Runs the delete dialogs of the level editor: a click on the delete button only asks, and the
 * level goes once the question is confirmed. The click handlers are connected together on waking
 * or not at all, so they use the references without testing them again. The connections share one
 * list, which is emptied on destruction.
 */
#include "editor/Delete/DeleteLevelView.h"

#include "editor/Delete/DeleteEditorLevelCommand.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Reset/ResetEditorLevelCommand.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void DeleteLevelView::Awake() {
    if (!m_deleteButton || !m_confirmationPanel || !m_failurePanel || !m_editorLevelView || !m_deleteEditorLevelCommand ||
        !m_resetEditorLevelCommand) {
        Engine::Log::Error("{}: the delete button, its panels, the level or its commands are not set in the scene; "
                           "levels are not deleted",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_deleteButton, *this, &DeleteLevelView::OnDeleteClick));
    m_clicks.push_back(OnClick(m_confirmationPanel->m_confirmButton, *this, &DeleteLevelView::OnConfirm));
    m_clicks.push_back(CloseOnClick(m_confirmationPanel->m_cancelButton, *m_confirmationPanel));
    m_clicks.push_back(CloseOnClick(m_failurePanel->m_confirmButton, *m_failurePanel));
}

void DeleteLevelView::OnDestroy() { m_clicks.clear(); }

void DeleteLevelView::OnDeleteClick() {
    const std::string& id = m_editorLevelView->Id;
    if (m_deleteEditorLevelCommand->StoreHoldsLevel())
        OpenDialog(*m_confirmationPanel, "Do you want to DELETE Level '" + id + "' ?");
    else
        OpenDialog(*m_failurePanel, "No level with Id '" + id + "'!");
}

void DeleteLevelView::OnConfirm() {
    // A copy, not a reference, so the failure message names the level as it stood before the
    // delete ran.
    const std::string id = m_editorLevelView->Id;
    // Closed before the delete because a failure opens the other panel: closing turns board input
    // on and opening turns it off, so the reverse order would leave the board live behind the
    // failure panel.
    CloseDialog(*m_confirmationPanel);
    const LevelFileResult result = m_deleteEditorLevelCommand->Execute();
    // Written decides, not Reason: a level that left the store after the question was asked also
    // gives an empty Reason, with nothing written.
    if (!result.Written) {
        // Nothing left the file: the edited level stays on the board.
        OpenDialog(*m_failurePanel, result.Reason.empty() ? "No level with Id '" + id + "'!"
                                                          : "Level '" + id + "' was not deleted: " + result.Reason);
        return;
    }
    // The reset comes before the event, so listeners of Delete run against an editor that is
    // already reset.
    m_resetEditorLevelCommand->Execute();
    Delete.SafeInvoke();
}

} // namespace Client::LevelEditor
