/*
 * Clones the row template into the levels list, both for the add button and for direct callers of
 * Execute; the click path goes through AddLevel, which drops the returned row.
 */
#include "editor/DailyChallenge/DailyChallengeEditorAddLevelCommand.h"

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void DailyChallengeEditorAddLevelCommand::Awake() {
    m_click = OnClick(m_addButton, *this, &DailyChallengeEditorAddLevelCommand::AddLevel);
}

void DailyChallengeEditorAddLevelCommand::OnDestroy() { m_click.Disconnect(); }

void DailyChallengeEditorAddLevelCommand::AddLevel() { Execute(); }

Engine::Ref<DailyChallengeEditorLevelObjectView> DailyChallengeEditorAddLevelCommand::Execute() {
    if (!m_rowTemplate || !m_dailyChallengeEditorView || !m_dailyChallengeEditorView->LevelsList) {
        Engine::Log::Error("{}: the row template or the daily challenge's levels list is not set in the scene; no row is "
                           "added",
                           GetGameObject().Name());
        return {};
    }
    Engine::Transform& list = *m_dailyChallengeEditorView->LevelsList;
    auto& row = Engine::GameObject::Instantiate(*m_rowTemplate, &list);
    // Set before Init, which counts the rows of this container to number the new one; with the
    // reference unset, Init numbers the row 1.
    row.m_levelsList = m_dailyChallengeEditorView->LevelsList;
    row.GetGameObject().GetTransform().SetAsLastSibling();
    row.Init();
    // Shown last, when the number, options and Id are already filled in.
    row.GetGameObject().SetActive(true);
    return Engine::Ref<DailyChallengeEditorLevelObjectView>(&row);
}

} // namespace Client::LevelEditor
