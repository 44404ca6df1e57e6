#include "packages/behaviortree-engine/Extensions/Bindings/TextExtensions.h"

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace BehaviorTree::Engine::TextExtensions {

StatePropertyPtr<std::string> TextAsProperty(Arg<::Engine::Ref<::Engine::Text>> text) {
    return Detail::View<std::string>(
        std::move(text), "text", [](::Engine::Text& t) { return t.GetText(); },
        [](::Engine::Text& t, std::string value) { t.SetText(std::move(value)); });
}

} // namespace BehaviorTree::Engine::TextExtensions

namespace BehaviorTree::Engine::Text {

using ::Engine::Ref;
using ::Engine::TextInputField;
using ::Engine::TextLabel;

StatePropertyPtr<std::string> TextLabelExtensions::Text(Arg<Ref<TextLabel>> text) {
    return Detail::View<std::string>(
        std::move(text), "text label", [](TextLabel& t) { return t.GetText(); },
        [](TextLabel& t, std::string value) { t.SetText(std::move(value)); });
}

StatePropertyPtr<std::string> TextInputFieldExtensions::Text(Arg<Ref<TextInputField>> text) {
    return Detail::View<std::string>(
        std::move(text), "input field", [](TextInputField& f) { return f.GetText(); },
        [](TextInputField& f, std::string value) { f.SetText(std::move(value)); });
}

NodePtr TextInputFieldExtensions::SetText(Arg<Ref<TextInputField>> inputField, Arg<std::string> text) {
    return std::make_shared<ActionNode>([inputField = std::move(inputField), text = std::move(text)] {
        const Ref<TextInputField> field = Detail::ReadBound(inputField, "input field");
        std::string value = Detail::ReadBound(text, "text");
        field->SetText(std::move(value));
    });
}

NodePtr TextInputFieldExtensions::SetPlaceholder(Arg<Ref<TextInputField>> inputField, Arg<std::string> text) {
    return std::make_shared<ActionNode>([inputField = std::move(inputField), text = std::move(text)] {
        TextInputField& field = Detail::Target(inputField, "input field");
        const Ref<::Engine::Graphic>& placeholder = field.Placeholder();
        if (!placeholder)
            throw ::Engine::MissingObjectError("The input field has no placeholder graphic.");
        const Ref<TextLabel> label = placeholder->GetGameObject().GetComponent<TextLabel>();
        if (!label)
            throw ::Engine::MissingObjectError("The input field's placeholder carries no text label.");
        label->SetText(Detail::ReadBound(text, "text"));
    });
}

StatePropertyPtr<int> TextDropdownExtensions::Value(Arg<Ref<::Engine::TextDropdown>> dropdown) {
    return Detail::View<int>(
        std::move(dropdown), "dropdown", [](::Engine::TextDropdown& d) { return d.Value(); },
        [](::Engine::TextDropdown& d, int value) { d.SetValue(value); });
}

} // namespace BehaviorTree::Engine::Text
