/*
 * Wires the load button to a question about the Id in the level settings and runs the load command
 * only after a confirmation. Awake checks the references once and then connects the buttons, so
 * the handlers use them unchecked. m_clicks holds the connections until OnDestroy drops them.
 */
#include "editor/Load/LoadLevelView.h"

#include "editor/Level/EditorLevelView.h"
#include "editor/Load/LoadLevelToEditorCommand.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void LoadLevelView::Awake() {
    if (!m_loadButton || !m_loadPanel || !m_messagePanel || !m_editorLevelView || !m_loadLevelToEditorCommand) {
        Engine::Log::Error("{}: the load button, its panels, the level or the load command are not set in the scene; "
                           "levels are not loaded",
                           GetGameObject().Name());
        // Leaves before any connection is made, so no handler can run on a null reference.
        return;
    }
    m_clicks.push_back(OnClick(m_loadButton, *this, &LoadLevelView::OnLoadClick));
    m_clicks.push_back(OnClick(m_loadPanel->m_confirmButton, *this, &LoadLevelView::OnConfirm));
    m_clicks.push_back(CloseOnClick(m_loadPanel->m_cancelButton, *m_loadPanel));
    m_clicks.push_back(CloseOnClick(m_messagePanel->m_confirmButton, *m_messagePanel));
}

void LoadLevelView::OnDestroy() { m_clicks.clear(); }

void LoadLevelView::OnLoadClick() {
    const std::string& id = m_editorLevelView->Id;
    // Tested first, so the store is asked only about an Id that has text.
    if (id.empty())
        OpenDialog(*m_messagePanel, "Please set Level Id!");
    else if (m_loadLevelToEditorCommand->StoresHoldLevel())
        OpenDialog(*m_loadPanel, "Do you want to load level with Level Id '" + id + "'?Current Level settings will be reset!");
    else
        OpenDialog(*m_messagePanel, "No level with Level Id '" + id + "'");
}

void LoadLevelView::OnConfirm() {
    // The load runs while the dialog still holds board input off; closing the panel turns it on
    // afterwards.
    m_loadLevelToEditorCommand->Execute();
    CloseDialog(*m_loadPanel);
}

} // namespace Client::LevelEditor
