#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

// Action nodes that change a plain list from inside a tree; each does its work when it runs
// and succeeds. Values are captured at build unless given as properties; a null list raises
// NullReferenceError when the node runs.
namespace Client::Runtime::CollectionExtensions {

template <typename T>
using ListPtr = std::shared_ptr<std::vector<T>>;

// Appends the item.
template <typename T>
BehaviorTree::NodePtr AddAsNode(ListPtr<T> list, BehaviorTree::Arg<T> item) {
    return std::make_shared<BehaviorTree::ActionNode>(
        [list = std::move(list), item = std::move(item)] { Engine::Deref(list, "List").push_back(item.Get()); });
}

// Appends every element of the sequence, enumerated when the node runs.
template <typename T>
BehaviorTree::NodePtr AddRangeAsNode(ListPtr<T> list, BehaviorTree::Arg<BehaviorTree::Seq<T>> sequence) {
    return std::make_shared<BehaviorTree::ActionNode>([list = std::move(list), sequence = std::move(sequence)] {
        std::vector<T>& target = Engine::Deref(list, "List");
        // Taken whole first, so a list added to itself doubles instead of reading its own growth.
        std::vector<T> items;
        for (const T& element : sequence.Get()) items.push_back(element);
        target.insert(target.end(), items.begin(), items.end());
    });
}

// Clears the list.
template <typename T>
BehaviorTree::NodePtr ClearAsNode(ListPtr<T> list) {
    return std::make_shared<BehaviorTree::ActionNode>([list = std::move(list)] { Engine::Deref(list, "List").clear(); });
}

} // namespace Client::Runtime::CollectionExtensions
