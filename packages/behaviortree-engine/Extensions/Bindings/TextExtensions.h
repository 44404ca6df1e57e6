#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Text views over the plain UI text; missing and destroyed targets as in GraphicExtensions.
namespace BehaviorTree::Engine::TextExtensions {

StatePropertyPtr<std::string> TextAsProperty(Arg<::Engine::Ref<::Engine::Text>> text);

} // namespace BehaviorTree::Engine::TextExtensions

// The rich-text elements. Writes go through each element's own setter, so input fields and
// dropdowns notify their value-changed listeners.
namespace BehaviorTree::Engine::Text {

namespace TextLabelExtensions {
StatePropertyPtr<std::string> Text(Arg<::Engine::Ref<::Engine::TextLabel>> text);
} // namespace TextLabelExtensions

namespace TextInputFieldExtensions {
StatePropertyPtr<std::string> Text(Arg<::Engine::Ref<::Engine::TextInputField>> text);
// Sets the field's text (the text read after the field); Success.
NodePtr SetText(Arg<::Engine::Ref<::Engine::TextInputField>> inputField, Arg<std::string> text);
// Sets the text of the label on the placeholder graphic's object (the first TextLabel there),
// reading the text after that look-up; the field's own text is left. A field without a
// placeholder, or a placeholder object without a label, raises MissingObjectError; Success.
NodePtr SetPlaceholder(Arg<::Engine::Ref<::Engine::TextInputField>> inputField, Arg<std::string> text);
} // namespace TextInputFieldExtensions

namespace TextDropdownExtensions {
// The index of the selected option.
StatePropertyPtr<int> Value(Arg<::Engine::Ref<::Engine::TextDropdown>> dropdown);
} // namespace TextDropdownExtensions

} // namespace BehaviorTree::Engine::Text
