#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Extensions/Dictionary/DictionaryTraits.h"

namespace Client::Runtime::DictionaryExtensions {

// At every run reads `key` and removes it from the dictionary given when built;
// succeeds whether or not the key was there. A null dictionary or key property
// raises NullReferenceError at the run.
template <BehaviorTree::Dictionary M>
std::shared_ptr<BehaviorTree::INode> RemoveAsNode(std::shared_ptr<M> dictionary,
                                                  BehaviorTree::ReadOnlyPropertyPtr<typename M::key_type> key) {
    return std::make_shared<BehaviorTree::ActionNode>([dictionary = std::move(dictionary), key = std::move(key)] {
        const typename M::key_type k = Engine::Deref(key, "Key property").Value();
        Engine::Deref(dictionary, "Dictionary").erase(k);
    });
}

} // namespace Client::Runtime::DictionaryExtensions
