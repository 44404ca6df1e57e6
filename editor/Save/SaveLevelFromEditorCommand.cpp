/*
 * Turns the edited settings and board into one level record and hands it to the store that
 * TargetCoins chooses. The field and the predefined hands are built first, and the store is called
 * only if both succeed, so a bad cell or hand text stops the save before the store is touched.
 * Failures are logged here and also returned, which lets the caller show the reason.
 */
#include "editor/Save/SaveLevelFromEditorCommand.h"

#include <memory>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Level/ChosenLevelStore.h"
#include "editor/Level/EditorLevelConfiguration.h"
#include "editor/Level/EditorLevelView.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

bool SaveLevelFromEditorCommand::StoreHoldsLevel() const {
    // Chooses from the same view and services as Execute, so the overwrite question and the save
    // concern the same store.
    return ChosenLevelStoreHolds(m_editorLevelView, m_levelConfigurationService, m_dailyChallengeConfigurationService);
}

LevelFileResult SaveLevelFromEditorCommand::Execute() {
    LevelFileResult result;
    if (!m_editorLevelView || !m_gameFieldView) {
        result.Reason = "the editor has no level settings or no board";
        Engine::Log::Error("SaveLevelFromEditorCommand: {}; nothing is saved", result.Reason);
        return result;
    }
    const EditorLevelView& view = *m_editorLevelView;
    EditorLevelStore* store =
        ChosenLevelStore(view.TargetCoins, m_levelConfigurationService, m_dailyChallengeConfigurationService);
    if (!store) {
        result.Reason = "the editor has no store for this level";
        Engine::Log::Error("SaveLevelFromEditorCommand: {}; nothing is saved", result.Reason);
        return result;
    }

    EditorFieldResult field = BuildEditorField(*m_gameFieldView);
    std::optional<Runtime::LevelConfiguration::PredefinedHands> hands;
    if (!field.Field) {
        result.Reason = std::move(field.Reason);
    } else if (view.PredefinedHand && !view.PredefinedHand->empty()) {
        hands = ReadPredefinedHand(*view.PredefinedHand);
        if (!hands) result.Reason = "the predefined hands are no JSON object of whole-number keys and lists of stacks";
    }
    // An empty Reason stands for success so far. This relies on BuildEditorField giving a reason
    // whenever it gives no field, since the field is dereferenced below.
    if (result.Reason.empty()) {
        // The store's answer replaces the whole result. The field and the hands are moved from
        // here and must not be used afterwards.
        result = store->Save(std::make_shared<Runtime::LevelConfiguration>(
            ToLevelConfiguration(view, std::move(*field.Field), std::move(hands))));
    }
    if (!result.Written) Engine::Log::Error("Level '{}' was not saved: {}", view.Id, result.Reason);
    return result;
}

} // namespace Client::LevelEditor
