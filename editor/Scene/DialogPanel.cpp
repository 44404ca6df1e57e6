/*
 * Builds the editor's modal dialogs and switches them on and off. Panel assembles one hidden under
 * a canvas and stores its label and buttons in the DialogPanel component; the views later connect
 * handlers to those buttons with OnClick. OpenDialog and CloseDialog are a pair, since showing a
 * panel must also stop the board from reacting to the mouse. The toolbar helpers at the end make
 * rows and buttons for the editor's column, not for dialogs.
 */
#include "editor/Scene/DialogPanel.h"

#include "editor/Cell/CellInputHandler.h"
#include "editor/Scene/PanelLook.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Client::LevelEditor {

namespace Look = Runtime::Look;
namespace UiParts = Velostra::DebugMenu::UiParts;

void DialogPanel::Show(std::string text) {
    if (m_text) m_text->SetText(std::move(text));
    // Sibling order decides which panel of the shared canvas is drawn on top, so the one opened
    // last covers those opened before it.
    GetGameObject().GetTransform().SetAsLastSibling();
    GetGameObject().SetActive(true);
}

void DialogPanel::Hide() { GetGameObject().SetActive(false); }

bool DialogPanel::IsShown() const { return GetGameObject().ActiveSelf(); }

std::string DialogPanel::Text() const { return m_text ? m_text->GetText() : std::string(); }

Engine::Connection OnClick(const Engine::Ref<Engine::Button>& button, std::function<void()> handler) {
    if (!button) return {};
    return button->onClick.Connect(std::move(handler));
}

void OpenDialog(DialogPanel& panel, std::string text) {
    panel.Show(std::move(text));
    CellInputHandler::SetAllowRaycast(false);
}

// Calling Hide alone would take the panel away but leave the board's raycasts off.
void CloseDialog(DialogPanel& panel) {
    panel.Hide();
    CellInputHandler::SetAllowRaycast(true);
}

namespace DialogLook {

namespace {
// Canvas units of the editor's 1280 × 720 frame.
constexpr Engine::Vector2 kBoxSize{760, 400};
constexpr Engine::Vector2 kButtonSize{150, 46};
// Height of a button's centre above the box's bottom edge: a 24 unit margin plus half of 46 gives
// 47.
constexpr float kButtonY = 24 + kButtonSize.y / 2;
constexpr float kTextSize = 20;
constexpr int kSortingOrder = 20;
constexpr Engine::Color kCover{0, 0, 0, 0.45f};
constexpr Engine::Color kCancel{0.42f, 0.44f, 0.50f, 1};

Engine::Button& PanelButton(Engine::GameObject& box, const char* name, const std::string& caption, float x,
                            Engine::Color color) {
    Engine::GameObject& object = Look::Box(name, box.GetTransform(), {0.5f, 0}, {x, kButtonY}, kButtonSize);
    return Look::Button(object, caption, color, kTextSize);
}
} // namespace

Engine::GameObject& Canvas(const std::string& name) {
    Engine::GameObject& canvas = Look::Canvas(name, nullptr, kSortingOrder);
    if (auto scaler = canvas.GetComponent<Engine::CanvasScaler>())
        scaler->SetReferenceResolution({PanelLook::ReferenceWidth, PanelLook::ReferenceHeight});
    return canvas;
}

DialogPanel& Panel(Engine::Transform& canvas, const std::string& name, const std::string& confirm,
                   const std::string& cancel) {
    Engine::GameObject& cover = Look::Stretched(name, canvas, {0, 0}, {1, 1});
    Look::Shape(cover, nullptr, kCover, true);
    cover.AddComponent<Engine::Button>(); // takes the presses that miss the box
    // The component sits on the cover, the parent of the box, so deactivating that one object
    // hides text and buttons with it.
    auto& panel = cover.AddComponent<DialogPanel>();

    Engine::GameObject& box = Look::Box("Box", cover.GetTransform(), {0.5f, 0.5f}, {0, 0}, kBoxSize);
    Look::Panel(box);
    Engine::GameObject& textArea = Look::Stretched("Message", box.GetTransform(), {0, 0}, {1, 1});
    auto& area = static_cast<Engine::RectTransform&>(textArea.GetTransform());
    // The text starts 2 * 47 = 94 units up; the buttons end at 47 + 23 = 70, which leaves the same
    // 24 unit gap above them as below.
    area.SetOffsetMin({24, 2 * kButtonY});
    area.SetOffsetMax({-24, -20});
    Engine::TextLabel& text = Look::Label(textArea, kTextSize, Look::Palette::Text, Engine::TextAnchor::MiddleCenter);
    text.SetRichTextEnabled(false); // ids and reasons are shown as typed
    panel.m_text = text;

    // A message panel leaves m_cancelButton empty, and OnClick answers an empty button with an
    // empty connection.
    if (cancel.empty()) {
        panel.m_confirmButton = PanelButton(box, "OkButton", confirm, 0, Look::Palette::Button);
    } else {
        // Half a width plus 20 puts the two centres at -95 and 95, so 40 units stay free between
        // the buttons.
        panel.m_confirmButton = PanelButton(box, "ConfirmButton", confirm, -kButtonSize.x / 2 - 20, Look::Palette::Button);
        panel.m_cancelButton = PanelButton(box, "CancelButton", cancel, kButtonSize.x / 2 + 20, kCancel);
    }
    cover.SetActive(false);
    return panel;
}

Engine::GameObject& ToolbarRow(Engine::GameObject& column, const std::string& name) {
    Engine::GameObject& row =
        UiParts::Rect(name, column.GetTransform(), {0, 1}, {1, 1}, {0, -PanelLook::RowHeight}, {0, 0}).GetGameObject();
    row.AddComponent<Velostra::DebugMenu::LayoutElement>().SetMinHeight(PanelLook::RowHeight);
    return row;
}

Engine::Button& ToolbarButton(Engine::GameObject& row, const std::string& caption, float minX, float maxX) {
    // The 3 unit side insets leave 6 units between neighbours that share an edge, such as one
    // ending and one starting at 0.25.
    Engine::RectTransform& slot = UiParts::Rect(caption + "Button", row.GetTransform(), {minX, 0}, {maxX, 1}, {3, 4}, {-3, -4});
    return Look::Button(slot.GetGameObject(), caption, Look::Palette::ButtonSecondary, PanelLook::FontSize);
}

} // namespace DialogLook

} // namespace Client::LevelEditor
