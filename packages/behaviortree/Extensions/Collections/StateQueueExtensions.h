#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Collection/CollectionTraits.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Queue operations. The properties act at every read: two reads of a
// DequeueAsProperty remove two elements. An empty queue raises
// InvalidOperationError at the read; a null queue NullReferenceError.
namespace BehaviorTree::StateQueueExtensions {

// Enqueues `v` (fixed, or a property read at every run); succeeds.
template <QueueType Q, typename T = typename Q::ElementType>
std::shared_ptr<INode> EnqueueAsNode(std::shared_ptr<Q> queue, std::type_identity_t<Arg<T>> v) {
    StateQueuePtr<T> target = std::move(queue);
    return std::make_shared<ActionNode>([target = std::move(target), v = std::move(v)] {
        T value = v.Get();
        ::Engine::Deref(target, "Queue").Enqueue(std::move(value));
    });
}

// The front element, left in place.
template <QueueType Q, typename T = typename Q::ElementType>
ReadOnlyPropertyPtr<T> PeekAsProperty(std::shared_ptr<Q> queue) {
    StateQueuePtr<T> target = std::move(queue);
    return std::make_shared<FuncStateProperty<T>>([target = std::move(target)] { return ::Engine::Deref(target, "Queue").Peek(); });
}

// The front element, removed by the read.
template <QueueType Q, typename T = typename Q::ElementType>
ReadOnlyPropertyPtr<T> DequeueAsProperty(std::shared_ptr<Q> queue) {
    StateQueuePtr<T> target = std::move(queue);
    return std::make_shared<FuncStateProperty<T>>([target = std::move(target)] { return ::Engine::Deref(target, "Queue").Dequeue(); });
}

} // namespace BehaviorTree::StateQueueExtensions
