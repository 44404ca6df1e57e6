/*
 * Takes a click on save through the field checks and, if the Id is already stored, the overwrite
 * question, to one Save that both paths share. Awake checks the references before connecting the
 * buttons, so the handlers use them unchecked. The success panel also shows the reason when a save
 * fails.
 */
#include "editor/Save/SaveLevelView.h"

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Save/SaveLevelChecks.h"
#include "editor/Save/SaveLevelFromEditorCommand.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void SaveLevelView::Awake() {
    if (!m_saveButton || !m_requiredFieldsPanel || !m_overwritePanel || !m_successPanel || !m_editorLevelView ||
        !m_gameFieldView || !m_saveLevelFromEditorCommand) {
        Engine::Log::Error("{}: the save button, its panels, the level, the board or the save command are not set in "
                           "the scene; levels are not saved",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_saveButton, *this, &SaveLevelView::OnSaveClick));
    // Confirming goes straight to Save, without running the field checks again.
    m_clicks.push_back(OnClick(m_overwritePanel->m_confirmButton, *this, &SaveLevelView::Save));
    m_clicks.push_back(CloseOnClick(m_overwritePanel->m_cancelButton, *m_overwritePanel));
    m_clicks.push_back(CloseOnClick(m_requiredFieldsPanel->m_confirmButton, *m_requiredFieldsPanel));
    m_clicks.push_back(CloseOnClick(m_successPanel->m_confirmButton, *m_successPanel));
}

void SaveLevelView::OnDestroy() { m_clicks.clear(); }

void SaveLevelView::OnSaveClick() {
    const std::string missing = SaveLevelChecks::MissingFields(*m_editorLevelView, *m_gameFieldView);
    if (!missing.empty()) {
        OpenDialog(*m_requiredFieldsPanel, "Please fill required fields:\n" + missing);
        return;
    }
    // Asked after the field checks, so the Id is known not to be empty by now.
    if (!m_saveLevelFromEditorCommand->StoreHoldsLevel()) {
        Save();
        return;
    }
    OpenDialog(*m_overwritePanel, "Level with Id '" + m_editorLevelView->Id + "' already exist.Do you want overwrite level?");
}

void SaveLevelView::Save() {
    // Copied before the command runs, so either message names the Id that the save began with.
    const std::string id = m_editorLevelView->Id;
    const LevelFileResult result = m_saveLevelFromEditorCommand->Execute();
    // Also reached when the overwrite panel was never opened. Hide is used instead of CloseDialog
    // because it leaves board input alone.
    m_overwritePanel->Hide();
    if (result.Written) {
        // Show does not touch board input either. After the overwrite question input is still off
        // and stays so until OK is pressed; after a direct save it stays on. A failed save uses
        // OpenDialog below, which turns it off in both cases.
        m_successPanel->Show("Level '" + id + "' save successfully!");
        return;
    }
    // The command has logged why.
    OpenDialog(*m_successPanel, "Level '" + id + "' was not saved: " + result.Reason);
}

} // namespace Client::LevelEditor
