/*
 * Guards the load of a daily challenge, since loading discards the rows being edited. The load
 * click checks the Id and the store and opens either the question or a notice. Confirming starts
 * the command and closes the question without waiting for the new rows.
 */
#include "editor/DailyChallenge/LoadDailyChallengeView.h"

#include <string>

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/LoadDailyChallengeToEditorCommand.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void LoadDailyChallengeView::Awake() {
    // With a reference missing no click is connected, which is why the handlers below can use them
    // unchecked.
    if (!m_loadButton || !m_loadPanel || !m_requiredPanel || !m_dailyChallengeEditorView ||
        !m_dailyChallengeConfigurationService || !m_loadCommand) {
        Engine::Log::Error("{}: the daily challenge's load button, its panels, the view, the store or the load command are "
                           "not set in the scene; daily challenges are not loaded",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_loadButton, *this, &LoadDailyChallengeView::OnLoadClick));
    m_clicks.push_back(OnClick(m_loadPanel->m_confirmButton, *this, &LoadDailyChallengeView::OnConfirm));
    m_clicks.push_back(CloseOnClick(m_loadPanel->m_cancelButton, *m_loadPanel));
    m_clicks.push_back(CloseOnClick(m_requiredPanel->m_confirmButton, *m_requiredPanel));
}

// Releases the click connections made in Awake.
void LoadDailyChallengeView::OnDestroy() { m_clicks.clear(); }

void LoadDailyChallengeView::OnLoadClick() {
    // This test must come first: it guarantees that the optional read below holds a value.
    if (!m_dailyChallengeEditorView->HasId()) {
        OpenDialog(*m_requiredPanel, "Please set Daily Challenge Id!");
        return;
    }
    const std::string& id = *m_dailyChallengeEditorView->Id;
    // The lookup only chooses the panel. The command reads the Id and looks the challenge up again
    // by itself, so nothing is handed over from here.
    if (m_dailyChallengeConfigurationService->GetDailyChallengeConfiguration(id)) {
        OpenDialog(*m_loadPanel,
                   "Do you want to load Daily Challenge with Id '" + id + "'?Current Daily Challenge settings will be reset!");
        return;
    }
    OpenDialog(*m_requiredPanel, "No DailyChallenge with Id '" + id + "'");
}

// The old rows are already marked for destruction when Execute returns, while the new ones come
// after its wait, when the panel has been closed.
void LoadDailyChallengeView::OnConfirm() {
    // Runs to its wait here; its outcome is its own.
    (void)m_loadCommand->Execute(Engine::CancellationToken::None());
    CloseDialog(*m_loadPanel);
}

} // namespace Client::LevelEditor
