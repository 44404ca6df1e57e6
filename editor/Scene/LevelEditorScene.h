#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"

namespace Client::LevelEditor {

class DeleteEditorLevelCommand;
class DeleteLevelView;
class EditorDailyChallengeConfigurationService;
class EditorGameFieldView;
class EditorLevelConfigurationService;
class EditorLevelView;
class LoadLevelToEditorCommand;
class LoadLevelView;
class ResetEditorLevelCommand;
class ResetLevelView;
class SaveLevelFromEditorCommand;
class SaveLevelView;
class UploadLevelView;
class SelectedEditorCellState;
class SelectedEditorLevelState;

// What the scene's builder made, for the program and its tests to reach.
class LevelEditorSceneRoot final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> BoardCamera;
    Engine::Ref<Engine::Transform> CellContainer;
    Engine::Ref<EditorGameFieldView> GameField;
    Engine::Ref<SelectedEditorCellState> SelectedCell;
    Engine::Ref<EditorLevelView> Level;
    Engine::Ref<SelectedEditorLevelState> SelectedLevel;
    Engine::Ref<EditorLevelConfigurationService> LevelService;
    Engine::Ref<EditorDailyChallengeConfigurationService> DailyChallengeService;
    Engine::Ref<ResetEditorLevelCommand> ResetCommand;
    Engine::Ref<LoadLevelToEditorCommand> LoadCommand;
    Engine::Ref<SaveLevelFromEditorCommand> SaveCommand;
    Engine::Ref<DeleteEditorLevelCommand> DeleteCommand;
    Engine::Ref<LoadLevelView> Load;
    Engine::Ref<ResetLevelView> Reset;
    Engine::Ref<SaveLevelView> Save;
    Engine::Ref<DeleteLevelView> Delete;
    Engine::Ref<UploadLevelView> Upload;
    Engine::Ref<Engine::Toggle> PositionToggle;
    Engine::Ref<Engine::TextDropdown> CellType;
    Engine::Ref<Engine::TextInputField> CellValue;
    Engine::Ref<Engine::TextInputField> CellStack;
    // Each control of the panel by the label drawn beside it, in panel order.
    std::vector<std::pair<std::string, Engine::Ref<Engine::GameObject>>> Controls;

    // The control labelled `label`, or none.
    Engine::Ref<Engine::GameObject> Control(const std::string& label) const;
};

// The scene "LevelEditor": the board (91 cells, none placed, a board camera, the mouse input
// on the cell layer) on the left, and on a hit-tested overlay canvas on the right the cell
// inputs (positions toggle, lock type, lock value, stack) and the level's settings, each
// control with its command and filter, and the toolbar ("Load", "Reset", "Save", "Delete"; below
// them the bank id and "Upload").
// The level stores and the level commands sit on the "LevelEditor" object; the toolbar's
// dialog panels on an overlay canvas above the panels.
namespace LevelEditorScene {

inline constexpr const char* Name = "LevelEditor";

void Build(Engine::SceneBuildContext& context);
// Registers the builder under Name; a second call changes nothing.
void Register(Engine::SceneRegistry& registry);

} // namespace LevelEditorScene

} // namespace Client::LevelEditor
