/*
 * Asks before a daily challenge is deleted and reports how it went. A click on the delete button
 * looks the Id up in the store and picks a panel; the confirm click then runs the delete command
 * and reads its task straight away. Only when that task shows no failure are the editor's rows
 * reset, so a failed delete leaves the user's work in place.
 */
#include "editor/DailyChallenge/DeleteDailyChallengeView.h"

#include <optional>
#include <string>

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/DailyChallengeFiles.h"
#include "editor/DailyChallenge/DeleteDailyChallengeCommand.h"
#include "editor/DailyChallenge/ResetDailyChallengeCommand.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void DeleteDailyChallengeView::Awake() {
    // The handlers use these references without checking them, so nothing is connected unless all
    // are set.
    if (!m_deleteButton || !m_confirmationPanel || !m_failurePanel || !m_dailyChallengeEditorView ||
        !m_dailyChallengeConfigurationService || !m_deleteCommand || !m_resetCommand) {
        Engine::Log::Error("{}: the daily challenge's delete button, its panels, the view, the store or the delete and "
                           "reset commands are not set in the scene; daily challenges are not deleted",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_deleteButton, *this, &DeleteDailyChallengeView::OnDeleteClick));
    m_clicks.push_back(OnClick(m_confirmationPanel->m_confirmButton, *this, &DeleteDailyChallengeView::OnConfirm));
    m_clicks.push_back(CloseOnClick(m_confirmationPanel->m_cancelButton, *m_confirmationPanel));
    m_clicks.push_back(CloseOnClick(m_failurePanel->m_confirmButton, *m_failurePanel));
}

// Dropping the connections ends the clicks' hold on this object's handlers.
void DeleteDailyChallengeView::OnDestroy() { m_clicks.clear(); }

void DeleteDailyChallengeView::OnDeleteClick() {
    // An Id never set is looked up as "", and the failure text then shows empty quotes.
    const std::string id = m_dailyChallengeEditorView->Id.value_or("");
    if (m_dailyChallengeConfigurationService->GetDailyChallengeConfiguration(id)) {
        OpenDialog(*m_confirmationPanel, "Do you want to DELETE Daily Challenge '" + id + "' ?");
        return;
    }
    OpenDialog(*m_failurePanel, "No Challenge with Id '" + id + "'!");
}

void DeleteDailyChallengeView::OnConfirm() {
    // Copied before the command runs, so the failure text names the challenge that was asked for.
    const std::string id = m_dailyChallengeEditorView->Id.value_or("");
    CloseDialog(*m_confirmationPanel);
    const Engine::Task<> deleting = m_deleteCommand->Execute(Engine::CancellationToken::None());
    // Execute has returned at its wait, so this sees failures from the removal but not from the
    // later reload. A recorded file that was already absent is no failure, and the rows are reset
    // then too.
    if (const std::optional<std::string> failure = DailyChallengeFiles::FailureOf(deleting)) {
        // The command has logged why.
        OpenDialog(*m_failurePanel, "Daily Challenge '" + id + "' was not deleted: " + *failure);
        return;
    }
    m_resetCommand->Execute();
}

} // namespace Client::LevelEditor
