/*
 * Puts a question between the reset button and the loss of the edited rows. The reset click only
 * opens the panel; the command runs from the confirm click alone. No store is involved, so saved
 * files are untouched.
 */
#include "editor/DailyChallenge/ResetDailyChallengeView.h"

#include <string>

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/ResetDailyChallengeCommand.h"
#include "editor/Scene/DialogButtons.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void ResetDailyChallengeView::Awake() {
    // An incomplete setup leaves the buttons unconnected, so no handler runs with a missing
    // reference.
    if (!m_resetButton || !m_resetPanel || !m_dailyChallengeEditorView || !m_resetCommand) {
        Engine::Log::Error("{}: the daily challenge's reset button, its panel, the view or the reset command are not set in "
                           "the scene; the rows are not reset",
                           GetGameObject().Name());
        return;
    }
    m_clicks.push_back(OnClick(m_resetButton, *this, &ResetDailyChallengeView::OnResetClick));
    m_clicks.push_back(OnClick(m_resetPanel->m_confirmButton, *this, &ResetDailyChallengeView::OnConfirm));
    m_clicks.push_back(CloseOnClick(m_resetPanel->m_cancelButton, *m_resetPanel));
}

// Ends the connections so that later clicks no longer reach this object.
void ResetDailyChallengeView::OnDestroy() { m_clicks.clear(); }

void ResetDailyChallengeView::OnResetClick() {
    // The Id only fills the text and is not needed for a reset: without one the quotes are empty
    // and confirming still clears the rows.
    OpenDialog(*m_resetPanel, "Do you want to reset Level '" + m_dailyChallengeEditorView->Id.value_or("") + "' ?");
}

void ResetDailyChallengeView::OnConfirm() {
    CloseDialog(*m_resetPanel);
    m_resetCommand->Execute();
}

} // namespace Client::LevelEditor
