/*
 * Wraps single operations on components and controls as behaviour-tree nodes: a null check,
 * switching a behaviour on or off, and setting a control's interactable flag. Each builder only
 * captures its arguments; the target is touched when the node runs.
 */
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/ComponentExtensions.h"

#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime::ComponentExtensions {

using ::Engine::Ref;
using BehaviorTree::ConditionNode;
namespace Detail = BehaviorTree::Engine::Detail;

BehaviorConditionPtr IsComponentNull(Arg<Ref<::Engine::Component>> component) {
    // Comparing the reference instead of dereferencing it makes an absent component an answer
    // rather than an error.
    return std::make_shared<ConditionNode>(
        [component = std::move(component)] { return Detail::ReadBound(component, "component") == nullptr; });
}

NodePtr EnableComponent(Arg<Ref<::Engine::Behaviour>> behaviour) {
    return std::make_shared<ActionNode>(
        [behaviour = std::move(behaviour)] { Detail::ReadBound(behaviour, "behaviour")->SetEnabled(true); });
}

NodePtr DisableComponent(Arg<Ref<::Engine::Behaviour>> behaviour) {
    return std::make_shared<ActionNode>(
        [behaviour = std::move(behaviour)] { Detail::ReadBound(behaviour, "behaviour")->SetEnabled(false); });
}

// Takes a plain reference, not an Arg, so control and flag are fixed at build; another control
// needs another node.
NodePtr SetInteractable(Ref<::Engine::Selectable> control, bool interactable) {
    return std::make_shared<ActionNode>(
        [control = std::move(control), interactable] { control->SetInteractable(interactable); });
}

} // namespace Client::Runtime::ComponentExtensions
