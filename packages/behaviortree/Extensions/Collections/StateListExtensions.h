#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Collection/CollectionTraits.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// List operations as nodes and properties. The list is fixed when built; `v` is a
// value fixed when built or a property read at every run (before the list is
// touched). A null list or property raises NullReferenceError at the run.
namespace BehaviorTree::StateListExtensions {

// A new list holding a copy of the sequence's elements, in order; later changes of
// the sequence are not seen. An absent sequence gives an empty list.
template <typename T>
StateListPtr<T> ToStateList(const Seq<T>& enumerable) {
    return std::make_shared<StateList<T>>(enumerable);
}

// Adds `v` at the end at every run; succeeds.
template <ListType L, typename T = typename L::ElementType>
std::shared_ptr<INode> AddAsNode(std::shared_ptr<L> list, std::type_identity_t<Arg<T>> v) {
    StateListPtr<T> target = std::move(list);
    return std::make_shared<ActionNode>([target = std::move(target), v = std::move(v)] {
        T value = v.Get();
        ::Engine::Deref(target, "List").Add(std::move(value));
    });
}

// Removes the first element equal to `v` at every run; succeeds also when there is none.
template <ListType L, typename T = typename L::ElementType>
std::shared_ptr<INode> RemoveAsNode(std::shared_ptr<L> list, std::type_identity_t<Arg<T>> v) {
    StateListPtr<T> target = std::move(list);
    return std::make_shared<ActionNode>([target = std::move(target), v = std::move(v)] {
        v.With([&](const T& value) { static_cast<void>(::Engine::Deref(target, "List").Remove(value)); });
    });
}

// Every read removes the first element equal to `v` and tells whether one was removed.
template <ListType L, typename T = typename L::ElementType>
ReadOnlyPropertyPtr<bool> RemoveAsProperty(std::shared_ptr<L> list, std::type_identity_t<Arg<T>> v) {
    StateListPtr<T> target = std::move(list);
    return std::make_shared<FuncStateProperty<bool>>([target = std::move(target), v = std::move(v)] {
        return v.With([&](const T& value) { return ::Engine::Deref(target, "List").Remove(value); });
    });
}

// Sorts the list by `v` at every run; succeeds.
template <ListType L, typename T = typename L::ElementType>
std::shared_ptr<INode> SortAsNode(std::shared_ptr<L> list, std::type_identity_t<Comparison<T>> v) {
    StateListPtr<T> target = std::move(list);
    return std::make_shared<ActionNode>([target = std::move(target), v = std::move(v)] { ::Engine::Deref(target, "List").Sort(v); });
}

} // namespace BehaviorTree::StateListExtensions
