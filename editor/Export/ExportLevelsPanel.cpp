/*
 * Builds the export panel in code and ties it to its view. The visible parts are created first,
 * then the command and the view are added to the host and the view's references are filled in. The
 * view checks those references when it wakes and connects its buttons only then, so all five must
 * be set before that.
 */
#include "editor/Export/ExportLevelsPanel.h"

#include "editor/Export/ExportLevelsFromLevelEditorCommand.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Scene/PanelLook.h"
#include "engine/Ui/CanvasScaler.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Client::LevelEditor::ExportLevelsPanel {

namespace {

namespace Look = Runtime::Look;
namespace UiParts = Velostra::DebugMenu::UiParts;

// Above the editor's panel canvas (10), below its dialogs (20).
constexpr int kSortingOrder = 16;
// The fractions of the window the panel covers: the corner the board leaves free.
constexpr Engine::Vector2 kPanelMin{0.005f, 0.01f};
// With kPanelMin this gives a panel 0.175 - 0.005 = 0.17 of the width and 0.14 - 0.01 = 0.13 of
// the height.
constexpr Engine::Vector2 kPanelMax{0.175f, 0.14f};

Engine::Button& PanelButton(Engine::GameObject& panel, const char* caption, float minX, float maxX) {
    Engine::RectTransform& slot =
        UiParts::Rect(std::string(caption) + "Button", panel.GetTransform(), {minX, 0.08f}, {maxX, 0.5f}, {0, 0}, {0, 0});
    return Look::Button(slot.GetGameObject(), caption, Look::Palette::ButtonSecondary, PanelLook::FontSize);
}

} // namespace

ExportLevelsEditorView& Build(Engine::GameObject& host, Engine::GameObject& buttons) {
    Engine::Button& open = DialogLook::ToolbarButton(buttons, OpenCaption, 0.65f, 1);

    Engine::GameObject& canvas = Look::Canvas("ExportLevelsPanel", nullptr, kSortingOrder);
    if (auto scaler = canvas.GetComponent<Engine::CanvasScaler>())
        scaler->SetReferenceResolution({PanelLook::ReferenceWidth, PanelLook::ReferenceHeight});
    Engine::GameObject& panel = Look::Stretched("ExportPanel", canvas.GetTransform(), kPanelMin, kPanelMax);
    Look::Panel(panel);
    UiParts::Label("Title", panel.GetTransform(), Title, PanelLook::FontSize, {0.06f, 0.55f}, {0.94f, 0.95f});
    // The two buttons leave a gap of 0.04, from 0.60 to 0.64, equal to the margin at either side
    // of the panel.
    Engine::Button& exportButton = PanelButton(panel, ExportCaption, 0.04f, 0.60f);
    Engine::Button& close = PanelButton(panel, CloseCaption, 0.64f, 0.96f);
    // The panel starts hidden; the open button lies outside it, in the row of buttons, and so
    // stays within reach.
    panel.SetActive(false);

    // Both components go on the host, not on the panel, so that hiding the panel does not switch
    // them off.
    auto& command = host.AddComponent<ExportLevelsFromLevelEditorCommand>();
    auto& view = host.AddComponent<ExportLevelsEditorView>();
    view.m_openButton = open;
    view.m_closeButton = close;
    view.m_exportButton = exportButton;
    view.m_panel = panel;
    view.m_exportLevelsFromLevelEditorCommand = command;
    return view;
}

} // namespace Client::LevelEditor::ExportLevelsPanel
