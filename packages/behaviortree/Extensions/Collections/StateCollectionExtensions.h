#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Collection/CollectionTraits.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

// Operations of every writable collection (list, queue, stack). A null collection
// or property raises NullReferenceError at the run.
namespace BehaviorTree::StateCollectionExtensions {

// Empties the collection at every run; succeeds.
template <CollectionType C, typename T = typename C::ElementType>
std::shared_ptr<INode> ClearAsNode(std::shared_ptr<C> collection) {
    StateCollectionPtr<T> target = std::move(collection);
    return std::make_shared<ActionNode>([target = std::move(target)] { ::Engine::Deref(target, "Collection").Clear(); });
}

// Success while the collection contains `value` (fixed, or a property read at
// every check), else Failure.
template <CollectionType C, typename T = typename C::ElementType>
BehaviorConditionPtr ContainsAsCondition(std::shared_ptr<C> collection, std::type_identity_t<Arg<T>> value) {
    StateCollectionPtr<T> target = std::move(collection);
    return std::make_shared<ConditionNode>([target = std::move(target), value = std::move(value)] {
        return value.With([&](const T& v) { return ::Engine::Deref(target, "Collection").Contains(v); });
    });
}

} // namespace BehaviorTree::StateCollectionExtensions
