#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

// The game's action nodes over a state list; each does its work when it runs and succeeds.
// Values are captured at build unless given as properties. Insert and RemoveAt change the
// list's contents in place of its own Add (ArgumentOutOfRangeError outside the list); AddRange
// and ClearAsNode go through the list's own Add and Clear. A null list raises
// NullReferenceError when the node runs.
namespace Client::Runtime::StateListExtensions {

template <typename T>
using ListRef = std::shared_ptr<BehaviorTree::StateList<T>>;

namespace Detail {
template <typename T>
std::vector<T> Snapshot(const BehaviorTree::Seq<T>& sequence) {
    std::vector<T> items;
    for (const T& element : sequence) items.push_back(element);
    return items;
}
[[noreturn]] inline void OutOfRange(const char* what, int index, std::size_t count) {
    throw Engine::ArgumentOutOfRangeError(std::string(what) + ": index " + std::to_string(index) +
                                          " is outside the list of " + std::to_string(count) + " elements.");
}
} // namespace Detail

// Inserts the item (or the property's value when the node runs) at the index, 0..count.
template <typename T>
BehaviorTree::NodePtr Insert(ListRef<T> list, BehaviorTree::Arg<T> item, int index) {
    return std::make_shared<BehaviorTree::ActionNode>([list = std::move(list), item = std::move(item), index] {
        BehaviorTree::StateList<T>& target = Engine::Deref(list, "State list");
        std::vector<T> items = Detail::Snapshot(target.Value());
        if (index < 0 || static_cast<std::size_t>(index) > items.size()) Detail::OutOfRange("Insert", index, items.size());
        items.insert(items.begin() + index, item.Get());
        target.SetValue(BehaviorTree::Seq<T>(std::move(items)));
    });
}

// Removes the element at the index, 0..count-1.
template <typename T>
BehaviorTree::NodePtr RemoveAt(ListRef<T> list, int index) {
    return std::make_shared<BehaviorTree::ActionNode>([list = std::move(list), index] {
        BehaviorTree::StateList<T>& target = Engine::Deref(list, "State list");
        std::vector<T> items = Detail::Snapshot(target.Value());
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) Detail::OutOfRange("RemoveAt", index, items.size());
        items.erase(items.begin() + index);
        target.SetValue(BehaviorTree::Seq<T>(std::move(items)));
    });
}

// Adds every element of the other collection's (or the property's) current value, in order,
// through the list's own Add. The elements are taken first, so a list may add itself.
template <typename T>
BehaviorTree::NodePtr AddRange(ListRef<T> list, BehaviorTree::Arg<BehaviorTree::Seq<T>> source) {
    return std::make_shared<BehaviorTree::ActionNode>([list = std::move(list), source = std::move(source)] {
        BehaviorTree::StateList<T>& target = Engine::Deref(list, "State list");
        for (T& element : Detail::Snapshot(source.Get())) target.Add(std::move(element));
    });
}

// Clears the list through its own Clear.
template <typename T>
BehaviorTree::NodePtr ClearAsNode(ListRef<T> list) {
    return std::make_shared<BehaviorTree::ActionNode>([list = std::move(list)] { Engine::Deref(list, "State list").Clear(); });
}

} // namespace Client::Runtime::StateListExtensions
