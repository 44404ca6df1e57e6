/*
 * Deletes the edited level from the store picked by the level's TargetCoins, and can tell
 * beforehand whether that store holds it. The query and the delete take the same three references
 * to make that choice.
 */
#include "editor/Delete/DeleteEditorLevelCommand.h"

#include "editor/Level/ChosenLevelStore.h"
#include "editor/Level/EditorLevelView.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

bool DeleteEditorLevelCommand::StoreHoldsLevel() const {
    return ChosenLevelStoreHolds(m_editorLevelView, m_levelConfigurationService, m_dailyChallengeConfigurationService);
}

LevelFileResult DeleteEditorLevelCommand::Execute() {
    LevelFileResult result;
    // The view is tested before its TargetCoins is read; a null view and a choice that yields no
    // store end in the same refusal.
    EditorLevelStore* store = m_editorLevelView ? ChosenLevelStore(m_editorLevelView->TargetCoins, m_levelConfigurationService,
                                                                   m_dailyChallengeConfigurationService)
                                                : nullptr;
    if (!store) {
        result.Reason = "the editor has no level settings or no store for this level";
        Engine::Log::Error("DeleteEditorLevelCommand: {}; nothing is deleted", result.Reason);
        return result;
    }
    result = store->Remove(m_editorLevelView->Id);
    // A store without the level leaves Reason empty, so that outcome reaches the caller without an
    // error in the log.
    if (!result.Reason.empty())
        Engine::Log::Error("Level '{}' was not deleted: {}", m_editorLevelView->Id, result.Reason);
    return result;
}

} // namespace Client::LevelEditor
