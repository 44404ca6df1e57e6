/*
 * Empties the editor's list of level rows; the view's Id is left as it is.
 */
#include "editor/DailyChallenge/ResetDailyChallengeCommand.h"

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

void ResetDailyChallengeCommand::Execute() {
    if (!m_dailyChallengeEditorView || !m_dailyChallengeEditorView->LevelsList) {
        Engine::Log::Error("{}: the daily challenge's levels list is not set in the scene; nothing is reset",
                           GetGameObject().Name());
        return;
    }
    Engine::Transform& list = *m_dailyChallengeEditorView->LevelsList;
    // Destroy takes effect at the end of the frame, so ChildCount and the indexes hold still
    // during the loop; three rows are reached as 0, 1 and 2.
    for (int i = 0; i < list.ChildCount(); ++i) Engine::Object::Destroy(&list.GetChild(i).GetGameObject());
}

} // namespace Client::LevelEditor
