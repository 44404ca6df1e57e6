#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/UiEvent.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Nodes that raise a UI event once per run; every listener has run when the node returns
// (Success). The event is named by its control and the member that holds it, so the node
// never outlives it: a missing control raises MissingObjectError and a destroyed one
// DestroyedObjectError at the run. The one-argument form reads its property at every run
// (after the control); a missing property raises MissingObjectError.
namespace BehaviorTree::Engine::EngineEventExtensions {

template <typename Owner, typename Control>
requires std::is_base_of_v<Control, Owner> NodePtr InvokeAsNode(::Engine::Ref<Owner> control,
                                                                ::Engine::UiEvent<> Control::*event) {
    return std::make_shared<ActionNode>([control = std::move(control), event] { (control.Value().*event).Invoke(); });
}

template <typename Owner, typename Control, typename T0>
requires std::is_base_of_v<Control, Owner> NodePtr InvokeAsNode(::Engine::Ref<Owner> control,
                                                                ::Engine::UiEvent<T0> Control::*event,
                                                                ReadOnlyPropertyPtr<std::remove_cvref_t<T0>> argument) {
    return std::make_shared<ActionNode>([control = std::move(control), event, argument = std::move(argument)] {
        Owner& target = control.Value();
        auto value = Detail::ReadBound(Arg<std::remove_cvref_t<T0>>(argument), "event argument");
        (target.*event).Invoke(value);
    });
}

// A free-standing event, shared with its owner; none raises MissingObjectError at the run.
NodePtr InvokeAsNode(std::shared_ptr<::Engine::UiEvent<>> event);

template <typename T0>
NodePtr InvokeAsNode(std::shared_ptr<::Engine::UiEvent<T0>> event,
                     ReadOnlyPropertyPtr<std::remove_cvref_t<T0>> argument) {
    return std::make_shared<ActionNode>([event = std::move(event), argument = std::move(argument)] {
        if (!event)
            throw ::Engine::MissingObjectError("The event has not been assigned.");
        auto value = Detail::ReadBound(Arg<std::remove_cvref_t<T0>>(argument), "event argument");
        event->Invoke(value);
    });
}

} // namespace BehaviorTree::Engine::EngineEventExtensions
