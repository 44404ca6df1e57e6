#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Collection/CollectionTraits.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Stack operations. The properties act at every read: two reads of a PopAsProperty
// remove two elements. An empty stack raises InvalidOperationError at the read; a
// null stack NullReferenceError.
namespace BehaviorTree::StateStackExtensions {

// Pushes `v` (fixed, or a property read at every run); succeeds.
template <StackType S, typename T = typename S::ElementType>
std::shared_ptr<INode> PushAsNode(std::shared_ptr<S> queue, std::type_identity_t<Arg<T>> v) {
    StateStackPtr<T> target = std::move(queue);
    return std::make_shared<ActionNode>([target = std::move(target), v = std::move(v)] {
        T value = v.Get();
        ::Engine::Deref(target, "Stack").Push(std::move(value));
    });
}

// The top element, left in place.
template <StackType S, typename T = typename S::ElementType>
ReadOnlyPropertyPtr<T> PeekAsProperty(std::shared_ptr<S> queue) {
    StateStackPtr<T> target = std::move(queue);
    return std::make_shared<FuncStateProperty<T>>([target = std::move(target)] { return ::Engine::Deref(target, "Stack").Peek(); });
}

// The top element, removed by the read.
template <StackType S, typename T = typename S::ElementType>
ReadOnlyPropertyPtr<T> PopAsProperty(std::shared_ptr<S> queue) {
    StateStackPtr<T> target = std::move(queue);
    return std::make_shared<FuncStateProperty<T>>([target = std::move(target)] { return ::Engine::Deref(target, "Stack").Pop(); });
}

} // namespace BehaviorTree::StateStackExtensions
