#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Extensions/Nullable/NullTraits.h"

// Assignment builders. Each returns a new ActionNode that, at every run, takes the
// value (a fixed value, one read of a property, one call of a function, a default),
// writes it into `variable` with one SetValue (also when it is already equal) and
// succeeds. Nothing is checked when built: a null property or function raises
// NullReferenceError when the node runs; errors of reads and writes leave the node.
namespace BehaviorTree::StatePropertyOperators {

namespace Detail {
template <typename T>
std::shared_ptr<INode> WriteNode(StatePropertyPtr<T> variable, std::function<T()> value) {
    return std::make_shared<ActionNode>([variable = std::move(variable), value = std::move(value)] {
        T v = value();
        ::Engine::Deref(variable, "Assigned property").SetValue(std::move(v));
    });
}
} // namespace Detail

// Writes `to`: a value fixed when built, or a property read at every run.
template <WritableProperty P, typename T = PropertyValue<P>>
std::shared_ptr<INode> Assign(std::shared_ptr<P> variable, std::type_identity_t<Arg<T>> to) {
    return Detail::WriteNode<T>(std::move(variable), [to = std::move(to)] { return to.Get(); });
}

// Writes the result of one call of `to` per run; `to` is never called when built.
template <WritableProperty P, typename T = PropertyValue<P>>
std::shared_ptr<INode> Assign(std::shared_ptr<P> variable, std::type_identity_t<std::function<T()>> to) {
    return Detail::WriteNode<T>(std::move(variable), [to = std::move(to)] {
        if (!to) throw ::Engine::NullReferenceError("Assign has no value function.");
        return to();
    });
}

// Writes T{}: 0, false, enum value 0, a record with every field at its default.
template <WritableProperty P, typename T = PropertyValue<P>>
    requires PlainValue<T>
std::shared_ptr<INode> AssignDefault(std::shared_ptr<P> variable) {
    return Detail::WriteNode<T>(std::move(variable), [] { return T{}; });
}

// Writes an empty optional, or a null object reference.
template <WritableProperty P, typename T = PropertyValue<P>>
    requires(OptionalValue<T> || ObjectReference<T>)
std::shared_ptr<INode> AssignNull(std::shared_ptr<P> variable) {
    return Detail::WriteNode<T>(std::move(variable), [] { return T{}; });
}

} // namespace BehaviorTree::StatePropertyOperators
