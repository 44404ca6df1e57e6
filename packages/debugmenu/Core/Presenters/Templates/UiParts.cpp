/*
 * Creates the menu's basic UI objects, all of them starting from Rect. Panel puts an image on such
 * a rectangle and Label a text, while InputField and CheckBox start from a Panel, give it a child
 * graphic and add the control to the panel's own object. Each function returns the component it
 * added, or the rectangle itself, and the caller reaches the new object through that.
 */
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

#include "engine/Scenes/GameObject.h"

namespace Velostra::DebugMenu::UiParts {

Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    // The object is created with a RectTransform as its transform, which this cast relies on; a
    // different type would throw std::bad_cast.
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

Engine::Image& Panel(const std::string& name, Engine::Transform& parent, Engine::Color color, Engine::Vector2 anchorMin,
                     Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
    Engine::Image& image =
        Rect(name, parent, anchorMin, anchorMax, offsetMin, offsetMax).GetGameObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::TextLabel& Label(const std::string& name, Engine::Transform& parent, const std::string& text, float fontSize,
                         Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    // The text keeps 8 units free at the left and right: stretched over a parent 240 wide, it is
    // 224 wide.
    Engine::TextLabel& label =
        Rect(name, parent, anchorMin, anchorMax, {8, 0}, {-8, 0}).GetGameObject().AddComponent<Engine::TextLabel>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAnchor::MiddleLeft);
    label.SetWordWrap(false);
    label.SetRaycastTarget(false);
    return label;
}

Engine::TextInputField& InputField(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchorMin,
                                   Engine::Vector2 anchorMax) {
    // The insets take 4 units off each side and 6 off the top and bottom, so an anchored area 44
    // high gives a field 32 high.
    Engine::Image& back = Panel(name, parent, FieldColor, anchorMin, anchorMax, {4, 6}, {-4, -6});
    // Label turns off pointer hits for the text, so they land on the panel behind it, which
    // carries the field.
    Engine::TextLabel& text = Label("Text", back.GetTransform(), "", 26, {0, 0}, {1, 1});
    auto& field = back.GetGameObject().AddComponent<Engine::TextInputField>();
    field.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&back));
    field.SetTextComponent(Engine::Ref<Engine::TextLabel>(&text));
    return field;
}

Engine::Toggle& CheckBox(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax) {
    Engine::Image& box = Panel(name, parent, FieldColor, anchorMin, anchorMax, {4, 6}, {-4, -6});
    // Anchors from 0.2 to 0.8 centre the mark at 60% of the box in each direction: 24 units in a
    // box 40 wide.
    Engine::Image& check = Panel("Checkmark", box.GetTransform(), AccentColor, {0.2f, 0.2f}, {0.8f, 0.8f});
    // Otherwise the mark would take hits in the middle of the box instead of the object that holds
    // the toggle.
    check.SetRaycastTarget(false);
    auto& toggle = box.GetGameObject().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&box));
    toggle.SetGraphic(Engine::Ref<Engine::Graphic>(&check));
    // Sets the starting state without notifying listeners of a change.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

} // namespace Velostra::DebugMenu::UiParts
