#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/Out.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/behaviortree/Extensions/Dictionary/DictionaryTraits.h"

// Dictionary entries as nodes. Dictionary, key and value are fixed when built; the
// dictionary is looked up at every run. A null dictionary raises NullReferenceError
// at the run; errors of the dictionary leave the node.
namespace BehaviorTree::DictionaryExtensions {

// Stores `value` under `key`, replacing an entry that is there (never a
// duplicate-key error); succeeds.
template <Dictionary M>
std::shared_ptr<INode> SetAsNode(std::shared_ptr<M> dictionary, typename M::key_type key, typename M::mapped_type value) {
    return std::make_shared<ActionNode>([dictionary = std::move(dictionary), key = std::move(key), value = std::move(value)] {
        M& map = ::Engine::Deref(dictionary, "Dictionary");
        const auto found = map.find(key);
        if (found != map.end()) {
            found->second = value;
        } else {
            map.insert_or_assign(key, value);
        }
    });
}

// Removes `key` when present; succeeds either way.
template <Dictionary M>
std::shared_ptr<INode> RemoveAsNode(std::shared_ptr<M> dictionary, typename M::key_type key) {
    return std::make_shared<ActionNode>([dictionary = std::move(dictionary), key = std::move(key)] {
        M& map = ::Engine::Deref(dictionary, "Dictionary");
        const auto found = map.find(key);
        if (found != map.end()) map.erase(found);
    });
}

// Looks `key` up at every start of the returned FuncBehaviorTree. Found: writes the
// value into `value` and succeeds at the first tick. Not found: fails, and `value`
// keeps what it held. `value` (written Out(variable)) receives, at this call, a new
// property holding the mapped type's default.
template <Dictionary M>
std::shared_ptr<INode> TryGetValueAsNode(std::shared_ptr<M> dictionary, typename M::key_type key,
                                         Out<typename M::mapped_type> value) {
    auto result = value.Produce();
    return std::make_shared<FuncBehaviorTree<>>([dictionary = std::move(dictionary), key = std::move(key), result]() -> NodePtr {
        const M& map = ::Engine::Deref(dictionary, "Dictionary");
        const auto found = map.find(key);
        if (found == map.end()) return ReturnFailure::Default();
        result->SetValue(found->second);
        return ReturnSuccess::Default();
    });
}

} // namespace BehaviorTree::DictionaryExtensions
