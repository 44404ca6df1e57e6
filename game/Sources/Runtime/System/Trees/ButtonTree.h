#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime {

// A tree on `object`, ticked every frame by a yield instruction and started at each click of
// `button` by a button runner.
template <typename TTree>
TTree& ButtonTree(Engine::GameObject& object, Engine::Button& button) {
    namespace BTE = BehaviorTree::Engine;
    auto& tree = object.AddComponent<TTree>();
    auto& runner = object.AddComponent<BTE::ButtonRunner>();
    runner.m_button = Engine::Ref<Engine::Button>(&button);
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    return tree;
}

} // namespace Client::Runtime
