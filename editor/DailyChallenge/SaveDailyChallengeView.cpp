/*
 * Leads a save from the button to its result. The click first checks that the editor holds enough
 * to save, then either saves at once or asks before replacing a held challenge. Both ways meet in
 * Save, which runs the command and reads its task on return. The success panel also carries the
 * failure text, so one OK button serves both results.
 */
#include "editor/DailyChallenge/SaveDailyChallengeView.h"

#include <optional>

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/DailyChallengeFiles.h"
#include "editor/DailyChallenge/SaveDailyChallengeFromEditorCommand.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void SaveDailyChallengeView::Awake() {
    // The click handlers rely on these references, so one missing leaves the whole save button
    // without effect.
    if (!m_saveButton || !m_requiredPanel || !m_overwritePanel || !m_successPanel || !m_dailyChallengeEditorView ||
        !m_dailyChallengeConfigurationService || !m_saveCommand) {
        Engine::Log::Error("{}: the daily challenge's save button, its panels, the view, the store or the save command are "
                           "not set in the scene; daily challenges are not saved",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_saveButton, *this, &SaveDailyChallengeView::OnSaveClick));
    // Confirming goes straight to Save; the fields were checked by the click that opened this
    // panel.
    m_clicks.push_back(OnClick(m_overwritePanel->m_confirmButton, *this, &SaveDailyChallengeView::Save));
    m_clicks.push_back(CloseOnClick(m_overwritePanel->m_cancelButton, *m_overwritePanel));
    m_clicks.push_back(CloseOnClick(m_requiredPanel->m_confirmButton, *m_requiredPanel));
    m_clicks.push_back(CloseOnClick(m_successPanel->m_confirmButton, *m_successPanel));
}

// Lets go of the click connections when the object is destroyed.
void SaveDailyChallengeView::OnDestroy() { m_clicks.clear(); }

std::string SaveDailyChallengeView::MissingFields() const {
    std::string missing;
    // This method is public and can be called when Awake found references missing, so it checks
    // them itself; a missing view counts as both lines missing.
    if (!m_dailyChallengeEditorView || !m_dailyChallengeEditorView->HasRows()) missing += "\nNo Levels in Daily Challenge!";
    // HasId comes first because the tests after it read the optional. A held Id is accepted even
    // if it would not pass as a new file name, matching the file choice in the save command.
    const bool usableId =
        m_dailyChallengeEditorView && m_dailyChallengeEditorView->HasId() &&
        ((m_dailyChallengeConfigurationService &&
          m_dailyChallengeConfigurationService->GetDailyChallengeConfiguration(*m_dailyChallengeEditorView->Id)) ||
         DailyChallengeFiles::IsValidNewId(*m_dailyChallengeEditorView->Id));
    if (!usableId) missing += "\nDaily Challenge Id!";
    return missing;
}

void SaveDailyChallengeView::OnSaveClick() {
    const std::string missing = MissingFields();
    if (!missing.empty()) {
        // Each line brings its own leading newline, so a blank line separates the heading from the
        // first: with only the Id missing the text ends "fields:\n\nDaily Challenge Id!".
        OpenDialog(*m_requiredPanel, "Please fill required fields:\n" + missing);
        return;
    }
    // No missing fields means that the Id is set and not empty, so it can be read directly.
    const std::string& id = *m_dailyChallengeEditorView->Id;
    if (!m_dailyChallengeConfigurationService->GetDailyChallengeConfiguration(id)) {
        Save();
        return;
    }
    OpenDialog(*m_overwritePanel, "Daily Challenge with Id '" + id + "' already exist.Do you want overwrite level?");
}

void SaveDailyChallengeView::Save() {
    // Copied before the command runs, so both result texts name the Id as it was when the save
    // began.
    const std::string id = m_dailyChallengeEditorView->Id.value_or("");
    const Engine::Task<> saving = m_saveCommand->Execute(Engine::CancellationToken::None());
    // Also reached on a direct save, where the overwrite panel was not opened by this click.
    m_overwritePanel->Hide();
    // The task has run up to its wait, so the write's outcome is known here; the reload that
    // follows is not reported.
    if (const std::optional<std::string> failure = DailyChallengeFiles::FailureOf(saving)) {
        // The command has logged why.
        OpenDialog(*m_successPanel, "Daily Challenge '" + id + "' was not saved: " + *failure);
        return;
    }
    m_successPanel->Show("Daily Challenge '" + id + "' save successfully!");
}

} // namespace Client::LevelEditor
