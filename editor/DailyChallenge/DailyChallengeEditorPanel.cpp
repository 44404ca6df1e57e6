/*
 * Assembles the daily-challenge editor in one pass: the open button, the panel with its header
 * rows and scrolled list, an inactive row template, the dialogs, and then the components on
 * `host`. The widgets come first because the components are wired to them by reference, and the
 * commands come before the dialog views that hold them. The components share one
 * DailyChallengeEditorView, whose LevelsList is the container the add command fills.
 */
#include "editor/DailyChallenge/DailyChallengeEditorPanel.h"

#include <string>

#include "editor/DailyChallenge/DailyChallengeEditorAddLevelCommand.h"
#include "editor/DailyChallenge/DailyChallengeEditorLevelObjectView.h"
#include "editor/DailyChallenge/DeleteDailyChallengeCommand.h"
#include "editor/DailyChallenge/DeleteDailyChallengeView.h"
#include "editor/DailyChallenge/LoadDailyChallengeToEditorCommand.h"
#include "editor/DailyChallenge/LoadDailyChallengeView.h"
#include "editor/DailyChallenge/ResetDailyChallengeCommand.h"
#include "editor/DailyChallenge/ResetDailyChallengeView.h"
#include "editor/DailyChallenge/SaveDailyChallengeFromEditorCommand.h"
#include "editor/DailyChallenge/SaveDailyChallengeView.h"
#include "editor/DailyChallenge/SetEditorDailyChallengeIdCommand.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Scene/PanelLook.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Client::LevelEditor::DailyChallengeEditorPanel {

namespace {

namespace Look = Runtime::Look;
namespace UiParts = Velostra::DebugMenu::UiParts;
using Engine::GameObject;

// Canvas units of the editor's 1280 × 720 frame.
constexpr float kPanelMaxX = 0.30f;
// One header row and the 4-unit gap above it; HeaderRow and the top offset of the list viewport
// both build on this step.
constexpr float kRowStep = PanelLook::RowHeight + 4;
// Used for both the template's rectangle and its minimum layout height, which have to agree.
constexpr float kLevelRowHeight = 40;
constexpr int kSortingOrder = 15; // above the editor's panel, below its dialogs
// Opaque, so the board under the panel does not show through.
constexpr Engine::Color kPanelColor{0.15f, 0.17f, 0.23f, 1};
constexpr Engine::Color kListColor{0.12f, 0.12f, 0.14f, 1};

// The header row `index` (0 at the top) of the panel.
GameObject& HeaderRow(GameObject& panel, const std::string& name, int index) {
    // Anchored to the panel's top edge and inset by 8 at the sides. Row 1 runs from kRowStep + 4
    // down to 2 * kRowStep below the top, so its height is PanelLook::RowHeight.
    return UiParts::Rect(name, panel.GetTransform(), {0, 1}, {1, 1}, {8, -(index + 1) * kRowStep},
                         {-8, -index * kRowStep - 4})
        .GetGameObject();
}

Engine::Button& RowButton(GameObject& row, const std::string& caption, float minX, float maxX) {
    // minX and maxX are fractions of the row's width; neighbours share an edge, as in 0..0.5 and
    // 0.5..1.
    return DialogLook::ToolbarButton(row, caption, minX, maxX);
}

// A level row: its number, the dropdown of the levels and the remove button; its view reads `levels`.
DailyChallengeEditorLevelObjectView& RowTemplate(Engine::Transform& parent,
                                                 Engine::Ref<EditorDailyChallengeConfigurationService> levels) {
    GameObject& row = UiParts::Rect("LevelRow", parent, {0, 1}, {1, 1}, {0, -kLevelRowHeight}, {0, 0}).GetGameObject();
    // Gives the list's layout group a height to reserve for each copy of the row.
    row.AddComponent<Velostra::DebugMenu::LayoutElement>().SetMinHeight(kLevelRowHeight);
    // The caption stays empty until Init writes the number into the copied row.
    Engine::TextLabel& number = UiParts::Label("Number", row.GetTransform(), "", PanelLook::FontSize, {0, 0}, {0.12f, 1});
    GameObject& slot = UiParts::Rect("Level", row.GetTransform(), {0.12f, 0}, {0.74f, 1}).GetGameObject();
    Engine::TextDropdown& dropdown = PanelLook::Dropdown(slot);
    Engine::Button& remove = RowButton(row, RemoveCaption, 0.74f, 1);
    auto& view = row.AddComponent<DailyChallengeEditorLevelObjectView>();
    view.m_numberLabel = number;
    view.m_dropdown = dropdown;
    view.m_removeButton = remove;
    // `levels` is this function's own copy, so moving from it leaves Build's reference usable.
    view.m_levelService = std::move(levels);
    return view;
}

} // namespace

DailyChallengeEditorView& Build(GameObject& host, GameObject& buttonRow,
                                Engine::Ref<EditorDailyChallengeConfigurationService> levels) {
    // Sits in the caller's toolbar row, outside the panel, so it can be clicked while the panel is
    // hidden.
    Engine::Button& open = RowButton(buttonRow, OpenCaption, 0, 0.3f);

    GameObject& canvas = Look::Canvas("DailyChallengeEditor", nullptr, kSortingOrder);
    // The same reference resolution as the editor's frame keeps the unit sizes above valid on this
    // canvas.
    if (auto scaler = canvas.GetComponent<Engine::CanvasScaler>())
        scaler->SetReferenceResolution({PanelLook::ReferenceWidth, PanelLook::ReferenceHeight});
    // Full height and 30% of the width: 384 of the frame's 1280 units.
    GameObject& panel = Look::Stretched("DailyChallengePanel", canvas.GetTransform(), {0, 0}, {kPanelMaxX, 1});
    Look::Shape(panel, nullptr, kPanelColor, true);

    // Header rows take indices 0 to 4; a sixth one needs the list's top offset of 5 steps raised
    // as well, or the two overlap.
    GameObject& titleRow = HeaderRow(panel, "Title", 0);
    UiParts::Label("TitleLabel", titleRow.GetTransform(), Title, PanelLook::FontSize + 2, {0, 0}, {0.7f, 1});
    Engine::Button& close = RowButton(titleRow, CloseCaption, 0.7f, 1);
    GameObject& idRow = HeaderRow(panel, "IdRow", 1);
    UiParts::Label("IdLabel", idRow.GetTransform(), IdLabel, PanelLook::FontSize, {0, 0}, {0.4f, 1});
    GameObject& idSlot = UiParts::Rect("Id", idRow.GetTransform(), {0.4f, 0}, {1, 1}).GetGameObject();
    Engine::TextInputField& idField = PanelLook::Input(idSlot);
    GameObject& fileRow = HeaderRow(panel, "FileButtons", 2);
    Engine::Button& load = RowButton(fileRow, LoadCaption, 0, 0.5f);
    Engine::Button& save = RowButton(fileRow, SaveCaption, 0.5f, 1);
    GameObject& clearRow = HeaderRow(panel, "ClearButtons", 3);
    Engine::Button& remove = RowButton(clearRow, DeleteCaption, 0, 0.5f);
    Engine::Button& reset = RowButton(clearRow, ResetCaption, 0.5f, 1);
    GameObject& addRow = HeaderRow(panel, "AddButtons", 4);
    Engine::Button& add = RowButton(addRow, AddCaption, 0, 0.5f);

    // The rows, scrolled inside the rest of the panel.
    Engine::Image& viewport = UiParts::Panel("Levels", panel.GetTransform(), kListColor, {0, 0}, {1, 1}, {8, 8},
                                             {-8, -5 * kRowStep - 4});
    // Rows beyond the viewport are cut off at its edges, while the mask's own graphic is not
    // drawn.
    viewport.GetGameObject().AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    Engine::RectTransform& content = UiParts::Rect("LevelsList", viewport.GetTransform(), {0, 1}, {1, 1});
    // With the pivot on the top edge the content grows downwards as rows are added, and the first
    // row keeps its place.
    content.SetPivot({0.5f, 1});
    auto& column = content.GetGameObject().AddComponent<Velostra::DebugMenu::LayoutGroup>();
    // Rows 40 units high with this spacing start 44 units apart.
    column.m_spacing = 4;
    column.m_padding = 4;
    // The content's height follows its rows, which gives the scroll rect its range.
    column.m_fitHeight = true;
    auto& scroll = viewport.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(Engine::Ref<Engine::RectTransform>(&content));
    scroll.SetViewport(Engine::Ref<Engine::RectTransform>(&viewport.GetRectTransform()));
    // The content is anchored to the full viewport width, so only vertical scrolling is needed.
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);

    GameObject& templates = UiParts::Rect("Templates", panel.GetTransform(), {0, 0}, {1, 1}).GetGameObject();
    // Inactive and outside LevelsList: the template is not shown, and neither Rows nor the row
    // numbering counts it. The add command activates each copy.
    templates.SetActive(false);
    DailyChallengeEditorLevelObjectView& rowTemplate = RowTemplate(templates.GetTransform(), levels);

    Engine::Transform& dialogs = DialogLook::Canvas("DailyChallengeDialogs").GetTransform();
    // Questions offer Yes and No; the messages below have a single Ok button.
    const auto question = [&](const char* name) {
        return Engine::Ref<DialogPanel>(&DialogLook::Panel(dialogs, name, DialogLook::Yes, DialogLook::No));
    };
    const auto message = [&](const char* name) { return Engine::Ref<DialogPanel>(&DialogLook::Panel(dialogs, name, DialogLook::Ok)); };

    auto& view = host.AddComponent<DailyChallengeEditorView>();
    view.LevelsList = content;
    view.m_panel = panel;
    view.m_openButton = open;
    view.m_closeButton = close;
    // Every command and dialog view below receives this same reference, so they all work with one
    // list of rows.
    const Engine::Ref<DailyChallengeEditorView> viewRef(&view);

    auto& setId = host.AddComponent<SetEditorDailyChallengeIdCommand>();
    setId.m_idField = idField;
    setId.m_dailyChallengeEditorView = viewRef;
    auto& addLevel = host.AddComponent<DailyChallengeEditorAddLevelCommand>();
    addLevel.m_rowTemplate = rowTemplate;
    addLevel.m_dailyChallengeEditorView = viewRef;
    addLevel.m_addButton = add;
    auto& resetRows = host.AddComponent<ResetDailyChallengeCommand>();
    resetRows.m_dailyChallengeEditorView = viewRef;
    // Loading gets the reset and add commands as well, so both have to exist by this point.
    auto& loadCommand = host.AddComponent<LoadDailyChallengeToEditorCommand>();
    loadCommand.m_dailyChallengeEditorView = viewRef;
    loadCommand.m_resetDailyChallengeCommand = resetRows;
    loadCommand.m_addLevelCommand = addLevel;
    loadCommand.m_dailyChallengeConfigurationService = levels;
    auto& saveCommand = host.AddComponent<SaveDailyChallengeFromEditorCommand>();
    saveCommand.m_dailyChallengeEditorView = viewRef;
    saveCommand.m_dailyChallengeConfigurationService = levels;
    auto& deleteCommand = host.AddComponent<DeleteDailyChallengeCommand>();
    deleteCommand.m_dailyChallengeEditorView = viewRef;
    deleteCommand.m_dailyChallengeConfigurationService = levels;

    auto& loadView = host.AddComponent<LoadDailyChallengeView>();
    loadView.m_loadButton = load;
    loadView.m_loadPanel = question("LoadDailyChallengePanel");
    loadView.m_requiredPanel = message("LoadDailyChallengeRequiredPanel");
    loadView.m_dailyChallengeEditorView = viewRef;
    loadView.m_dailyChallengeConfigurationService = levels;
    loadView.m_loadCommand = loadCommand;
    auto& saveView = host.AddComponent<SaveDailyChallengeView>();
    saveView.m_saveButton = save;
    saveView.m_requiredPanel = message("SaveDailyChallengeRequiredPanel");
    saveView.m_overwritePanel = question("SaveDailyChallengeOverwritePanel");
    saveView.m_successPanel = message("SaveDailyChallengeSuccessPanel");
    saveView.m_dailyChallengeEditorView = viewRef;
    saveView.m_dailyChallengeConfigurationService = levels;
    saveView.m_saveCommand = saveCommand;
    // The delete view is given the reset command next to the delete command, unlike the load and
    // save views, which hold one command each.
    auto& deleteView = host.AddComponent<DeleteDailyChallengeView>();
    deleteView.m_deleteButton = remove;
    deleteView.m_confirmationPanel = question("DeleteDailyChallengePanel");
    deleteView.m_failurePanel = message("DeleteDailyChallengeFailurePanel");
    deleteView.m_dailyChallengeEditorView = viewRef;
    deleteView.m_dailyChallengeConfigurationService = levels;
    deleteView.m_deleteCommand = deleteCommand;
    deleteView.m_resetCommand = resetRows;
    auto& resetView = host.AddComponent<ResetDailyChallengeView>();
    resetView.m_resetButton = reset;
    resetView.m_resetPanel = question("ResetDailyChallengePanel");
    resetView.m_dailyChallengeEditorView = viewRef;
    resetView.m_resetCommand = resetRows;

    // Starts closed. The components sit on `host`, not in the panel, so hiding the panel does not
    // deactivate them.
    panel.SetActive(false);
    return view;
}

} // namespace Client::LevelEditor::DailyChallengeEditorPanel
