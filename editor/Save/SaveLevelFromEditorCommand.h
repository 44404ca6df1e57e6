#pragma once

#include "editor/Level/EditorLevelStore.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

class EditorDailyChallengeConfigurationService;
class EditorGameFieldView;
class EditorLevelConfigurationService;
class EditorLevelView;

// Saves the edited level into the store its TargetCoins chooses (1 or more: the
// daily-challenge levels, else the journey levels) and writes that store's file:
// - the placed cells in placement order as cell strings, the field built from them;
// - the record from EditorLevelView (BankId -1, no ContentHash, IsHard only when true, a
//   colour letter per character, the predefined hands read from their JSON text);
// - the first level of that id replaced in its place, else appended; the file written whole
//   as compact JSON.
// Written is true only once the file holds the level. Otherwise Reason says why and nothing
// changed, in memory or on disk: a cell the cell-string writer refuses (named), predefined
// hands that are no JSON object of whole-number keys, a failed write, a missing reference.
class SaveLevelFromEditorCommand final : public Commands::Engine::ComponentCommand<LevelFileResult> {
public:
    LevelFileResult Execute() override;
    // Whether the store the level's TargetCoins chooses holds a level of EditorLevelView.Id:
    // the one a save would replace.
    bool StoreHoldsLevel() const;

    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;
    Engine::Ref<EditorLevelConfigurationService> m_levelConfigurationService;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
};

} // namespace Client::LevelEditor
