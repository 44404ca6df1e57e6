#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

class EditorDailyChallengeConfigurationService;
class EditorGameFieldView;
class EditorLevelConfigurationService;
class EditorLevelView;
class ResetEditorLevelCommand;
class SelectedEditorLevelState;

// Loads the level of EditorLevelView.Id onto the board:
// - the journey level of that id, or the daily-challenge one when that store holds it too;
//   neither: logged, nothing changes;
// - the editor reset, then each stored cell placed on the board cell at its position (a
//   position the board lacks is logged and skipped; a position listed twice takes the later
//   values and logs "Cell already added on Game Field!"), with its locks, its stack and its
//   lock type (the first of score, score percent, score table, moves, wood planks, pepper
//   bombs, video, nest, brown nest that holds);
// - the level's settings copied into the view, then SelectedEditorLevelState set to it.
class LoadLevelToEditorCommand final : public Commands::Engine::ComponentCommand<> {
public:
    void Execute() override;
    // Whether either store holds a level of EditorLevelView.Id.
    bool StoresHoldLevel() const;

    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;
    Engine::Ref<SelectedEditorLevelState> m_selectedEditorLevelState;
    Engine::Ref<ResetEditorLevelCommand> m_resetEditorLevelCommand;
    Engine::Ref<EditorLevelConfigurationService> m_levelConfigurationService;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_dailyChallengeConfigurationService;
};

} // namespace Client::LevelEditor
