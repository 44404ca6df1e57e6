/*
 * Wires an existing button to an existing tree by adding a runner and a run instruction and
 * linking them by reference.
 */
#include "game/Sources/Runtime/System/UI/TreeButtons.h"

#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime::TreeButtons {

namespace BTE = BehaviorTree::Engine;

Engine::Button& RunOnClick(Engine::Button& button, BTE::ComponentBehaviorTree<>& tree, Engine::GameObject& instructionHost) {
    // The instruction sits on the host while the runner sits on the button's own object, so the
    // two may differ. Each call adds a new pair.
    auto& instruction = instructionHost.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = button.GetGameObject().AddComponent<BTE::ButtonRunner>();
    runner.m_button = Engine::Ref<Engine::Button>(&button);
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    return button;
}

} // namespace Client::Runtime::TreeButtons
