/*
 * Opens and closes the panel and hands out the level rows. Neither the open state nor the rows are
 * stored: both are read from the scene on request, so they cannot drift from what it holds.
 */
#include "editor/DailyChallenge/DailyChallengeEditorView.h"

#include "editor/DailyChallenge/DailyChallengeEditorLevelObjectView.h"
#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void DailyChallengeEditorView::Awake() {
    // Only logged: the later methods check for null, so a missing panel makes Open and Close do
    // nothing.
    if (!m_panel || !LevelsList)
        Engine::Log::Error("{}: the daily-challenge panel or its levels list is not set in the scene", GetGameObject().Name());
    m_clicks.push_back(OnClick(m_openButton, *this, &DailyChallengeEditorView::Open));
    m_clicks.push_back(OnClick(m_closeButton, *this, &DailyChallengeEditorView::Close));
}

void DailyChallengeEditorView::OnDestroy() { m_clicks.clear(); }

void DailyChallengeEditorView::Open() {
    if (m_panel) m_panel->SetActive(true);
}

void DailyChallengeEditorView::Close() {
    if (m_panel) m_panel->SetActive(false);
}

bool DailyChallengeEditorView::IsOpen() const { return m_panel && m_panel->ActiveSelf(); }

std::vector<Engine::Ref<DailyChallengeEditorLevelObjectView>> DailyChallengeEditorView::Rows() const {
    std::vector<Engine::Ref<DailyChallengeEditorLevelObjectView>> rows;
    if (!LevelsList) return rows;
    // Rows come back in child order, with new ones added at the end.
    for (int i = 0; i < LevelsList->ChildCount(); ++i)
        if (auto row = LevelsList->GetChild(i).GetGameObject().GetComponent<DailyChallengeEditorLevelObjectView>())
            rows.push_back(row);
    return rows;
}

// Counts children of any kind, where Rows keeps just those with a row view.
bool DailyChallengeEditorView::HasRows() const { return LevelsList && LevelsList->ChildCount() > 0; }

} // namespace Client::LevelEditor
