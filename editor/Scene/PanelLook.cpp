/*
 * Makes the parts of the editor's settings panel: a canvas holds columns, a column stacks rows,
 * and a row holds a label and an empty slot. Callers pass the slot returned by Row to Input,
 * Dropdown or CheckBox, which fill it with one control.
 */
#include "editor/Scene/PanelLook.h"

#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Client::LevelEditor::PanelLook {

namespace UiParts = Velostra::DebugMenu::UiParts;
namespace Look = Runtime::Look;

Engine::GameObject& Canvas(const std::string& name) {
    // Sorting order 10 keeps this canvas below the dialogs, which use 20.
    Engine::GameObject& canvas = Look::Canvas(name, nullptr, 10);
    if (auto scaler = canvas.GetComponent<Engine::CanvasScaler>()) scaler->SetReferenceResolution({ReferenceWidth, ReferenceHeight});
    return canvas;
}

Engine::GameObject& Column(const std::string& name, Engine::Transform& parent, float minX, float maxX) {
    // Insets of 4 on each side leave 8 units between two columns that meet at the same fraction.
    Engine::GameObject& column = UiParts::Rect(name, parent, {minX, 0}, {maxX, 1}, {4, 8}, {-4, -8}).GetGameObject();
    auto& group = column.AddComponent<Velostra::DebugMenu::LayoutGroup>();
    group.m_spacing = 4;
    return column;
}

Engine::GameObject& Row(Engine::GameObject& column, const std::string& label) {
    // Each row is created on the same strip at the column's top; the column's LayoutGroup spreads
    // them using the minimum height set below.
    Engine::GameObject& row = UiParts::Rect(label, column.GetTransform(), {0, 1}, {1, 1}, {0, -RowHeight}, {0, 0}).GetGameObject();
    row.AddComponent<Velostra::DebugMenu::LayoutElement>().SetMinHeight(RowHeight);
    UiParts::Label("Label", row.GetTransform(), label, FontSize, {0, 0}, {0.55f, 1});
    // Returns the right 45% of the row, not the row itself, so a control cannot cover the label.
    return UiParts::Rect("Control", row.GetTransform(), {0.55f, 0}, {1, 1}, {0, 0}, {0, 0}).GetGameObject();
}

Engine::TextInputField& Input(Engine::GameObject& slot) {
    Engine::TextInputField& field = UiParts::InputField("Input", slot.GetTransform(), {0, 0}, {1, 1});
    if (field.TextComponent()) field.TextComponent()->SetFontSize(FontSize);
    return field;
}

Engine::TextDropdown& Dropdown(Engine::GameObject& slot) {
    Engine::Image& back = UiParts::Panel("Dropdown", slot.GetTransform(), UiParts::FieldColor, {0, 0}, {1, 1}, {4, 6}, {-4, -6});
    Engine::TextLabel& caption = UiParts::Label("Caption", back.GetTransform(), "", FontSize, {0, 0}, {1, 1});
    auto& dropdown = back.GetGameObject().AddComponent<Engine::TextDropdown>();
    // The background image serves as the dropdown's target graphic, and the caption starts empty.
    dropdown.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&back));
    dropdown.SetCaptionText(Engine::Ref<Engine::TextLabel>(&caption));
    dropdown.SetItemHeight(32);
    return dropdown;
}

Engine::Toggle& CheckBox(Engine::GameObject& slot) {
    // Both x anchors are 0, so the box keeps a fixed width of RowHeight at the slot's left edge
    // and stays square instead of stretching.
    Engine::GameObject& box = UiParts::Rect("Box", slot.GetTransform(), {0, 0}, {0, 1}, {0, 0}, {RowHeight, 0}).GetGameObject();
    return UiParts::CheckBox("CheckBox", box.GetTransform(), {0, 0}, {1, 1});
}

} // namespace Client::LevelEditor::PanelLook
