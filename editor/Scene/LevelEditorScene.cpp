/*
 * Assembles the level editor scene in code: it creates objects, adds components and fills in their
 * references to each other by assignment. Build first puts the level view, the selection states
 * and the dialog views on the root object, then runs the board, the level files, the cell inputs,
 * the settings and the toolbar in that order. The steps pass their results on through
 * LevelEditorSceneRoot. Each copies the Refs that earlier steps stored there, so a step moved
 * ahead of the one that fills its Refs would wire empty ones.
 */
#include "editor/Scene/LevelEditorScene.h"

#include <type_traits>

#include "editor/Cell/CellInputHandler.h"
#include "editor/Cell/CreateEditorGameFieldCommand.h"
#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SelectEditorCellCommand.h"
#include "editor/Cell/SelectedEditorCellState.h"
#include "editor/Cell/ShowEditorCellsPositionCommand.h"
#include "editor/Commands/Level/EditorLevelCommands.h"
#include "editor/Delete/DeleteEditorLevelCommand.h"
#include "editor/Delete/DeleteLevelView.h"
#include "editor/Commands/SetEditorCellTypeCommand.h"
#include "editor/Commands/SetEditorCellValueCommand.h"
#include "editor/Commands/SetStackOnEditorCellCommand.h"
#include "editor/Filters/EditorCellTypeFilter.h"
#include "editor/Filters/EditorCellValueFilter.h"
#include "editor/Filters/Level/EditorLevelFilters.h"
#include "editor/Filters/StackOnEditorCellFilter.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/Load/LoadLevelToEditorCommand.h"
#include "editor/Load/LoadLevelView.h"
#include "editor/Reset/ResetEditorLevelCommand.h"
#include "editor/Reset/ResetLevelView.h"
#include "editor/Save/SaveLevelFromEditorCommand.h"
#include "editor/Save/SaveLevelView.h"
#include "editor/Scene/BoardLook.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Scene/PanelLook.h"
#include "editor/Upload/UploadLevelPanel.h"
#include "editor/DailyChallenge/DailyChallengeEditorPanel.h"
#include "editor/Export/ExportLevelsPanel.h"
#include "editor/LevelLayouts/LevelLayoutsPanel.h"
#include "engine/Render/LayerMask.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Client::LevelEditor {

// Searches in order and returns the first match, so a second control added under the same label
// could not be reached from here. For the rows built in this scene the label is also the text
// drawn beside the control, so rewording a caption changes the key that callers must pass.
Engine::Ref<Engine::GameObject> LevelEditorSceneRoot::Control(const std::string& label) const {
    for (const auto& [name, control] : Controls)
        if (name == label) return control;
    return {};
}

namespace LevelEditorScene {

namespace {

using Engine::GameObject;
namespace Look = Runtime::Look;

// The board sits left of the panels: the camera looks at a point right of its centre.
constexpr Engine::Vector3 kCameraPosition{8.0f, 0.0f, -20.0f};
constexpr float kCameraSize = 10.5f;
constexpr int kUiLayer = 5;

// Holds the root for the setting helpers. Level, SelectedLevel, Reset and Delete must be filled
// before the first call, because the helpers copy those Refs at that moment and do not look at the
// root again.
struct Builder {
    LevelEditorSceneRoot& root;

    // Adds a command and its filter to the control's own object and fills the members they have in
    // common by name. Since this is a template, a command without m_control, m_editorLevelView or
    // m_selectedEditorLevelState fails to compile instead of failing at run time. A command that
    // needs further Refs gets them from the caller afterwards, as the rotation command does.
    template <typename Command, typename Filter, typename Control>
    void Setting(Control& control) {
        GameObject& object = control.GetGameObject();
        // With void as Filter this block is dropped at compile time and the control gets a command
        // alone.
        if constexpr (!std::is_void_v<Filter>) {
            auto& filter = object.AddComponent<Filter>();
            filter.m_control = control;
            filter.m_resetLevelView = root.Reset;
            filter.m_deleteLevelView = root.Delete;
        }
        auto& command = object.AddComponent<Command>();
        command.m_control = control;
        command.m_editorLevelView = root.Level;
        command.m_selectedEditorLevelState = root.SelectedLevel;
    }
    template <typename Command, typename Filter>
    void InputSetting(GameObject& column, const std::string& label) {
        Engine::TextInputField& field = PanelLook::Input(PanelLook::Row(column, label));
        Setting<Command, Filter>(field);
        // The entry points at the field's own object, not at its row, so the command and filter
        // can be fetched from it with GetComponent.
        root.Controls.emplace_back(label, Engine::Ref<GameObject>(&field.GetGameObject()));
    }
    // Unlike InputSetting this returns the control, which lets BuildSettings reach the command
    // just added and finish its wiring.
    template <typename Command, typename Filter>
    Engine::TextDropdown& DropdownSetting(GameObject& column, const std::string& label) {
        Engine::TextDropdown& dropdown = PanelLook::Dropdown(PanelLook::Row(column, label));
        Setting<Command, Filter>(dropdown);
        root.Controls.emplace_back(label, Engine::Ref<GameObject>(&dropdown.GetGameObject()));
        return dropdown;
    }
};

// Camera, live cells and templates are siblings under Board, so turning or moving Cells shifts
// neither the camera nor the template. SelectedCell must already be in the root; BoardCamera,
// CellContainer and GameField are filled here for the later steps.
void BuildBoard(GameObject& rootObject, LevelEditorSceneRoot& root) {
    // Comes first because the cell template's collider and the input mask below both rely on the
    // cell layer.
    Runtime::GameLayers::Register();
    GameObject& board = GameObject::Create("Board", &rootObject.GetTransform());
    GameObject& cameraObject = GameObject::Create("BoardCamera", &board.GetTransform());
    cameraObject.GetTransform().SetPosition(kCameraPosition);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kCameraSize);
    camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Look::Palette::Background);
    // Every layer except the UI one: 1 << 5 is 32, and its complement clears just that bit.
    camera.SetCullingMask(Engine::LayerMask::kEverything & ~(1 << kUiLayer));
    root.BoardCamera = camera;

    GameObject& cells = GameObject::Create("Cells", &board.GetTransform());
    root.CellContainer = cells.GetTransform();
    GameObject& templates = GameObject::Create("Templates", &board.GetTransform());
    // Switching off the parent keeps the template out of the scene while its own active flag can
    // stay set, so a copy placed under the active Cells object needs no switching on.
    templates.SetActive(false);
    EditorCellView& cellTemplate = BoardLook::CellTemplate(templates.GetTransform());

    auto& view = board.AddComponent<EditorGameFieldView>();
    root.GameField = view;
    auto& select = board.AddComponent<SelectEditorCellCommand>();
    select.m_selectedEditorCellState = root.SelectedCell;
    view.m_selectEditorCellCommand = select;
    auto& create = board.AddComponent<CreateEditorGameFieldCommand>();
    create.m_container = cells.GetTransform();
    create.m_cellTemplate = cellTemplate;
    create.m_gameFieldView = view;
    // The references form the path of a selection: this handler knows the view, the view knows the
    // select command, and the command knows the shared SelectedCell state that the cell inputs
    // also hold.
    auto& input = board.AddComponent<CellInputHandler>();
    input.m_camera = camera;
    input.m_gameFieldView = view;
    // The handler wants a bit mask, not a layer index, hence the shift; kCell by itself would name
    // a different set of layers.
    input.m_cellLayerMask = 1 << Runtime::GameLayers::kCell;
}

// The positions toggle and the three inputs of the selected cell.
void BuildCellInputs(GameObject& column, LevelEditorSceneRoot& root) {
    Engine::Toggle& positions = PanelLook::CheckBox(PanelLook::Row(column, "Positions"));
    // Ticked without notifying, so setting the initial state raises no change event while the
    // scene is still being put together.
    positions.SetIsOnWithoutNotify(true);
    root.PositionToggle = positions;
    root.Controls.emplace_back("Positions", Engine::Ref<GameObject>(&positions.GetGameObject()));
    auto& showPositions = positions.GetGameObject().AddComponent<ShowEditorCellsPositionCommand>();
    showPositions.m_toggle = positions;
    showPositions.m_gameFieldView = root.GameField;

    // All three rows are made before any of their components, because the type command on the
    // first row also needs the value field on the second.
    Engine::TextDropdown& type = PanelLook::Dropdown(PanelLook::Row(column, "Lock type"));
    Engine::TextInputField& value = PanelLook::Input(PanelLook::Row(column, "Lock value"));
    Engine::TextInputField& stack = PanelLook::Input(PanelLook::Row(column, "Stack"));
    root.CellType = type;
    root.CellValue = value;
    root.CellStack = stack;
    root.Controls.emplace_back("Lock type", Engine::Ref<GameObject>(&type.GetGameObject()));
    root.Controls.emplace_back("Lock value", Engine::Ref<GameObject>(&value.GetGameObject()));
    root.Controls.emplace_back("Stack", Engine::Ref<GameObject>(&stack.GetGameObject()));

    auto& typeFilter = type.GetGameObject().AddComponent<EditorCellTypeFilter>();
    typeFilter.m_typeDropdown = type;
    typeFilter.m_selectedEditorCellState = root.SelectedCell;
    auto& valueCommand = value.GetGameObject().AddComponent<SetEditorCellValueCommand>();
    valueCommand.m_valueField = value;
    valueCommand.m_selectedEditorCellState = root.SelectedCell;
    auto& valueFilter = value.GetGameObject().AddComponent<EditorCellValueFilter>();
    valueFilter.m_valueField = value;
    valueFilter.m_selectedEditorCellState = root.SelectedCell;
    // Added after valueCommand because it keeps a Ref to that very component, besides the value
    // field itself.
    auto& typeCommand = type.GetGameObject().AddComponent<SetEditorCellTypeCommand>();
    typeCommand.m_typeDropdown = type;
    typeCommand.m_valueField = value;
    typeCommand.m_selectedEditorCellState = root.SelectedCell;
    typeCommand.m_setEditorCellValueCommand = valueCommand;
    auto& stackCommand = stack.GetGameObject().AddComponent<SetStackOnEditorCellCommand>();
    stackCommand.m_stackField = stack;
    stackCommand.m_selectedEditorCellState = root.SelectedCell;
    stackCommand.m_editorLevelView = root.Level;
    stackCommand.m_gameFieldView = root.GameField;
    auto& stackFilter = stack.GetGameObject().AddComponent<StackOnEditorCellFilter>();
    stackFilter.m_stackField = stack;
    stackFilter.m_selectedEditorCellState = root.SelectedCell;
}

// Adds one row per setting in the order of the calls; in the left column they follow the four rows
// of BuildCellInputs. The rotation setting also needs CellContainer and GameField, so the board
// must be built by now. A new setting should use a label not yet in Controls, as the lookup stops
// at the first match.
void BuildSettings(GameObject& left, GameObject& right, LevelEditorSceneRoot& root) {
    Builder b{root};
    b.InputSetting<SetEditorLevelIdCommand, EditorLevelIdFilter>(left, "Id");
    b.InputSetting<SetEditorLevelColorsCommand, EditorLevelColorsFilter>(left, "Colors");
    b.InputSetting<SetEditorLevelPredefinedHandCommand, EditorLevelPredefinedFilter>(left, "Hands (JSON)");
    b.InputSetting<SetEditorLevelWinScoreCommand, EditorLevelWinScoreFilter>(left, "Win score");
    b.InputSetting<SetEditorLevelTargetWoodPlanksCommand, EditorTargetWoodPlanksFilter>(left, "Wood planks");
    b.InputSetting<SetEditorLevelTargetEggsCommand, EditorTargetEggsFilter>(left, "Eggs");
    b.InputSetting<SetEditorLevelTargetEggsBrownCommand, EditorTargetEggsBrownFilter>(left, "Brown eggs");
    b.InputSetting<SetEditorLevelTargetGemsCommand, EditorTargetGemFilter>(left, "Gems");
    b.InputSetting<SetEditorLevelTargetHeartGemsCommand, EditorTargetHeartGemFilter>(left, "Heart gems");

    b.DropdownSetting<SetEditorLevelDefaultHandCommand, EditorLevelDefaultHandFilter>(right, "Default hand");
    b.DropdownSetting<SetEditorLevelBankStackInjectionCommand, EditorLevelBankStackInjectionFilter>(right, "Gem injection");
    Engine::TextDropdown& rotation =
        b.DropdownSetting<SetEditorLevelGameBoardRotationCommand, EditorLevelGameBoardRotationFilter>(right, "Rotation");
    // Setting filled only the common Refs. DropdownSetting has just put this command on the same
    // object, so the lookup finds it and the two board Refs are set without a test.
    auto rotationCommand = rotation.GetComponent<SetEditorLevelGameBoardRotationCommand>();
    rotationCommand->m_cellContainer = root.CellContainer;
    rotationCommand->m_gameFieldView = root.GameField;
    Engine::Toggle& isHard = PanelLook::CheckBox(PanelLook::Row(right, "Is hard"));
    // Calls Setting directly, as the builder has row helpers only for inputs and dropdowns, and
    // therefore adds its own entry to Controls.
    b.Setting<SetEditorLevelIsHardCommand, EditorLevelIsHardFilter>(isHard);
    root.Controls.emplace_back("Is hard", Engine::Ref<GameObject>(&isHard.GetGameObject()));
    b.InputSetting<SetEditorLevelTargetStarGemsCommand, EditorTargetStarGemFilter>(right, "Star gems");
    b.InputSetting<SetEditorLevelTargetSleepingTileCommand, EditorTargetSleepingTileFilter>(right, "Sleeping tiles");
    b.InputSetting<SetEditorLevelMaxBlockSize, EditorLevelMaxBlockSizeFilter>(right, "Max block size");
    b.InputSetting<SetEditorLevelWinRewardCommand, EditorLevelWinRewardFilter>(right, "Win reward");
    b.InputSetting<SetEditorLevelTrophyCountCommand, EditorLevelTrophyCountFilter>(right, "Trophy count");
    b.InputSetting<SetEditorLevelPlayOnCostCommand, EditorLevelPlayOnCostFilter>(right, "Play-on cost");
    b.InputSetting<SetEditorLevelCurrencyRewardMultiplierCommand, EditorLevelCurrencyRewardMultiplierFilter>(right,
                                                                                                          "Multiplier");
    b.InputSetting<SetEditorLevelScaleBRCCommand, EditorLevelScaleBRCFilter>(right, "Scale BRC");
}

// The level stores and the commands on the whole level, on the "LevelEditor" object: the
// stores first, as they read their files when they wake.
void BuildLevelFiles(GameObject& rootObject, LevelEditorSceneRoot& root) {
    root.LevelService = rootObject.AddComponent<EditorLevelConfigurationService>();
    root.DailyChallengeService = rootObject.AddComponent<EditorDailyChallengeConfigurationService>();

    // Made before the load command, which keeps a Ref to it. Of the four commands this one alone
    // gets the selected cell state, and it alone gets no level store.
    auto& reset = rootObject.AddComponent<ResetEditorLevelCommand>();
    reset.m_gameFieldView = root.GameField;
    reset.m_editorLevelView = root.Level;
    reset.m_selectedEditorCellState = root.SelectedCell;
    root.ResetCommand = reset;

    // Load, save and delete are all given the same two store objects, so they work on shared data
    // and not on copies of their own.
    auto& load = rootObject.AddComponent<LoadLevelToEditorCommand>();
    load.m_editorLevelView = root.Level;
    load.m_gameFieldView = root.GameField;
    load.m_selectedEditorLevelState = root.SelectedLevel;
    load.m_resetEditorLevelCommand = reset;
    load.m_levelConfigurationService = root.LevelService;
    load.m_dailyChallengeConfigurationService = root.DailyChallengeService;
    root.LoadCommand = load;

    auto& save = rootObject.AddComponent<SaveLevelFromEditorCommand>();
    save.m_editorLevelView = root.Level;
    save.m_gameFieldView = root.GameField;
    save.m_levelConfigurationService = root.LevelService;
    save.m_dailyChallengeConfigurationService = root.DailyChallengeService;
    root.SaveCommand = save;

    auto& remove = rootObject.AddComponent<DeleteEditorLevelCommand>();
    remove.m_editorLevelView = root.Level;
    remove.m_levelConfigurationService = root.LevelService;
    remove.m_dailyChallengeConfigurationService = root.DailyChallengeService;
    root.DeleteCommand = remove;
}

// The toolbar row of the right column and the dialogs its buttons open, each view with its
// button, its panels and its command.
void BuildToolbar(GameObject& rootObject, GameObject& column, LevelEditorSceneRoot& root) {
    GameObject& row = DialogLook::ToolbarRow(column, "LevelButtons");
    Engine::Button& loadButton = DialogLook::ToolbarButton(row, "Load", 0, 0.25f);
    Engine::Button& resetButton = DialogLook::ToolbarButton(row, "Reset", 0.25f, 0.5f);
    Engine::Button& saveButton = DialogLook::ToolbarButton(row, "Save", 0.5f, 0.75f);
    Engine::Button& deleteButton = DialogLook::ToolbarButton(row, "Delete", 0.75f, 1);

    // One canvas carries all the dialogs made here and is also handed to UploadLevelPanel. Sharing
    // it matters, because Show raises a panel only among the siblings under the same parent.
    Engine::Transform& dialogs = DialogLook::Canvas("LevelEditorDialogs").GetTransform();
    // Each call builds a new hidden panel, so no two views share one. Both lambdas capture by
    // reference and are used only within this function.
    const auto question = [&](const char* name) { return Engine::Ref<DialogPanel>(&DialogLook::Panel(dialogs, name, DialogLook::Yes, DialogLook::No)); };
    // Leaving out the cancel caption takes its empty default, which makes Panel build the single
    // OK button.
    const auto message = [&](const char* name) { return Engine::Ref<DialogPanel>(&DialogLook::Panel(dialogs, name, DialogLook::Ok)); };

    // The four views are dereferenced without a test: Build must have added them, and
    // BuildLevelFiles must have stored the commands that are copied into them.
    LoadLevelView& load = *root.Load;
    load.m_loadButton = loadButton;
    load.m_loadPanel = question("LoadPanel");
    load.m_messagePanel = message("LoadMessagePanel");
    load.m_editorLevelView = root.Level;
    load.m_loadLevelToEditorCommand = root.LoadCommand;

    ResetLevelView& reset = *root.Reset;
    reset.m_resetButton = resetButton;
    reset.m_resetPanel = question("ResetPanel");
    reset.m_editorLevelView = root.Level;
    reset.m_resetEditorLevelCommand = root.ResetCommand;

    SaveLevelView& save = *root.Save;
    save.m_saveButton = saveButton;
    save.m_requiredFieldsPanel = message("RequiredFieldsPanel");
    save.m_overwritePanel = question("OverwritePanel");
    save.m_successPanel = message("SaveSuccessPanel");
    save.m_editorLevelView = root.Level;
    save.m_gameFieldView = root.GameField;
    save.m_saveLevelFromEditorCommand = root.SaveCommand;

    DeleteLevelView& remove = *root.Delete;
    remove.m_deleteButton = deleteButton;
    remove.m_confirmationPanel = question("DeletePanel");
    remove.m_failurePanel = message("DeleteFailurePanel");
    remove.m_editorLevelView = root.Level;
    remove.m_deleteEditorLevelCommand = root.DeleteCommand;
    // The same component that the Reset dialog and the load command use, so there is one reset for
    // all three.
    remove.m_resetEditorLevelCommand = root.ResetCommand;

    GameObject& uploadRow = DialogLook::ToolbarRow(column, "UploadButtons");
    root.Upload = UploadLevelPanel::Build(rootObject, uploadRow, dialogs, root.Level, root.GameField);
    // The bank id field can be absent. It is listed only when there is one, since the entry needs
    // the field's object.
    if (root.Upload->m_bankIdField)
        root.Controls.emplace_back(UploadLevelPanel::BankIdLabel,
                                   Engine::Ref<GameObject>(&root.Upload->m_bankIdField->GetGameObject()));
}

} // namespace

// The order follows the Refs: BuildBoard copies SelectedCell and fills GameField, BuildLevelFiles
// copies GameField and fills the four commands, and BuildToolbar copies those commands into the
// views.
void Build(Engine::SceneBuildContext& context) {
    GameObject& rootObject = context.CreateGameObject("LevelEditor");
    auto& root = rootObject.AddComponent<LevelEditorSceneRoot>();
    root.Level = rootObject.AddComponent<EditorLevelView>();
    root.SelectedLevel = rootObject.AddComponent<SelectedEditorLevelState>();
    root.SelectedCell = rootObject.AddComponent<SelectedEditorCellState>();
    // The dialog views are added here although their buttons and panels come only in BuildToolbar,
    // because BuildSettings hands Reset and Delete to the setting filters before the toolbar
    // exists.
    root.Load = rootObject.AddComponent<LoadLevelView>();
    root.Reset = rootObject.AddComponent<ResetLevelView>();
    root.Save = rootObject.AddComponent<SaveLevelView>();
    root.Delete = rootObject.AddComponent<DeleteLevelView>();
    context.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();

    BuildBoard(rootObject, root);
    BuildLevelFiles(rootObject, root);

    GameObject& canvas = PanelLook::Canvas("LevelEditorPanel");
    // The panel takes the right 45.5% of the canvas and each column half of that: on a canvas 1280
    // units wide, 582.4 and 291.2 units before the columns' own insets.
    Engine::GameObject& panel = Look::Stretched("Panel", canvas.GetTransform(), {0.545f, 0}, {1, 1});
    Look::Shape(panel, nullptr, Look::Palette::Panel, true);
    GameObject& left = PanelLook::Column("CellAndTargets", panel.GetTransform(), 0, 0.5f);
    GameObject& right = PanelLook::Column("PresetsAndOverrides", panel.GetTransform(), 0.5f, 1);
    BuildCellInputs(left, root);
    BuildSettings(left, right, root);
    BuildToolbar(rootObject, right, root);
    // A single row handed to three builders; it is made after the settings, so it follows them in
    // the left column.
    GameObject& panelButtons = DialogLook::ToolbarRow(left, "PanelButtons");
    ExportLevelsPanel::Build(rootObject, panelButtons);
    DailyChallengeEditorPanel::Build(rootObject, panelButtons, root.DailyChallengeService);
    LevelLayoutsPanel::Build(rootObject, panelButtons, 0.3f, 0.65f, root.LevelService);
}

void Register(Engine::SceneRegistry& registry) {
    // A builder already registered under the name is kept, even if it is not Build. Build is
    // passed as a function here, not called.
    if (!registry.Contains(Name)) registry.Register(Name, Build);
}

} // namespace LevelEditorScene

} // namespace Client::LevelEditor
