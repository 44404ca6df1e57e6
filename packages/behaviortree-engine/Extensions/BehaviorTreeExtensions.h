#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

// A tree starts another component's tree without waiting for it, on a run instruction of
// that component's own scene object.
// - At build time the first component of that object implementing IRunInstruction is taken,
//   whatever its type; with none, one TRunner (default BehaviorTreeYieldInstruction, with
//   its defaults) is added to the object.
// - The returned ActionNode, at each tick, asks the tree component for its tree (with the
//   source given here) and hands it to the instruction's Run, then succeeds at once. A run
//   refused by the instruction (the tree still running) still succeeds.
// - A destroyed tree component or instruction raises at the tick.
namespace BehaviorTree::Engine::BehaviorTreeExtensions {

namespace Detail {
template <typename TRunner>
::Engine::Ref<IRunInstruction> OwnInstruction(::Engine::GameObject& object) {
    static_assert(std::is_base_of_v<IRunInstruction, TRunner> && std::is_base_of_v<::Engine::Component, TRunner>,
                  "TRunner must be a component implementing IRunInstruction");
    if (::Engine::Ref<IRunInstruction> found = object.GetComponent<IRunInstruction>()) return found;
    return ::Engine::Ref<IRunInstruction>(&object.AddComponent<TRunner>());
}
} // namespace Detail

template <typename TRunner = BehaviorTreeYieldInstruction>
NodePtr RunWithOwnInstruction(const ::Engine::Ref<ComponentBehaviorTree<>>& tree) {
    ::Engine::Ref<IRunInstruction> instruction = Detail::OwnInstruction<TRunner>(tree->GetGameObject());
    return std::make_shared<ActionNode>([tree, instruction] {
        NodePtr built = tree->Execute();
        instruction->Run(std::move(built));
    });
}

template <typename TRunner = BehaviorTreeYieldInstruction, typename TTree>
    requires TreeWithArgument<TTree>
NodePtr RunWithOwnInstruction(const ::Engine::Ref<TTree>& tree, typename TTree::ArgumentType source) {
    ::Engine::Ref<IRunInstruction> instruction = Detail::OwnInstruction<TRunner>(tree->GetGameObject());
    return std::make_shared<ActionNode>([tree, instruction, source = std::move(source)] {
        NodePtr built = tree->Execute(source);
        instruction->Run(std::move(built));
    });
}

} // namespace BehaviorTree::Engine::BehaviorTreeExtensions
