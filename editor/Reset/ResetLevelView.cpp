/*
 * Asks before resetting the level, then runs the reset command and tells the listeners through the
 * Reset event. Awake connects the buttons only when the references it checks are set, which the
 * handlers rely on, and OnDestroy drops the connections.
 */
#include "editor/Reset/ResetLevelView.h"

#include "editor/Level/EditorLevelView.h"
#include "editor/Reset/ResetEditorLevelCommand.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void ResetLevelView::Awake() {
    if (!m_resetButton || !m_resetPanel || !m_editorLevelView || !m_resetEditorLevelCommand) {
        Engine::Log::Error("{}: the reset button, its panel, the level or the reset command are not set in the scene; "
                           "the level is not reset",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_resetButton, *this, &ResetLevelView::OnResetClick));
    m_clicks.push_back(OnClick(m_resetPanel->m_confirmButton, *this, &ResetLevelView::OnConfirm));
    m_clicks.push_back(CloseOnClick(m_resetPanel->m_cancelButton, *m_resetPanel));
}

void ResetLevelView::OnDestroy() { m_clicks.clear(); }

void ResetLevelView::OnResetClick() {
    OpenDialog(*m_resetPanel, "Do you want to reset Level '" + m_editorLevelView->Id + "' ?");
}

void ResetLevelView::OnConfirm() {
    CloseDialog(*m_resetPanel);
    m_resetEditorLevelCommand->Execute();
    // Raised after the command has returned, so listeners that read the level find the reset
    // settings and not the old ones.
    Reset.SafeInvoke();
}

} // namespace Client::LevelEditor
