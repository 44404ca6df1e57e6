/*
 * Shows and hides the export panel and starts the export from it. Waking connects the three
 * buttons only when every reference is set, so their handlers use the panel and the command
 * unchecked.
 */
#include "editor/Export/ExportLevelsEditorView.h"

#include "editor/Export/ExportLevelsFromLevelEditorCommand.h"
#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

void ExportLevelsEditorView::Awake() {
    if (!m_openButton || !m_closeButton || !m_exportButton || !m_panel || !m_exportLevelsFromLevelEditorCommand) {
        Engine::Log::Error("{}: the export panel, its open, close or export button or the export command are not set in "
                           "the scene; the levels are not exported",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_openButton, *this, &ExportLevelsEditorView::Open));
    m_clicks.push_back(OnClick(m_closeButton, *this, &ExportLevelsEditorView::Close));
    m_clicks.push_back(OnClick(m_exportButton, *this, &ExportLevelsEditorView::Export));
}

void ExportLevelsEditorView::OnDestroy() { m_clicks.clear(); }

// Tests the panel itself, since it can be called when a missing reference has kept the buttons
// unconnected; without a panel the answer is false.
bool ExportLevelsEditorView::IsOpen() const { return m_panel && m_panel->ActiveSelf(); }

void ExportLevelsEditorView::Open() { m_panel->SetActive(true); }

void ExportLevelsEditorView::Close() { m_panel->SetActive(false); }

void ExportLevelsEditorView::Export() {
    // The command returns nothing, so the panel closes whether or not the export succeeded; a
    // failure is told in the log.
    m_exportLevelsFromLevelEditorCommand->Execute();
    Close();
}

} // namespace Client::LevelEditor
