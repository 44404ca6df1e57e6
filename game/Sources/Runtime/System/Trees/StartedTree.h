#pragma once

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime {

// A tree on `object`, ticked every frame by a yield instruction and started once by a start
// runner.
template <typename TTree>
TTree& StartedTree(Engine::GameObject& object) {
    namespace BTE = BehaviorTree::Engine;
    auto& tree = object.AddComponent<TTree>();
    auto& instruction = object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = object.AddComponent<BTE::StartRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    return tree;
}

} // namespace Client::Runtime
