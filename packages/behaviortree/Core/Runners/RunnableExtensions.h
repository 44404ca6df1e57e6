#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"
#include "packages/behaviortree/Core/Runners/IStopInstruction.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// Nodes that start or stop another tree without waiting for it. Each returns an
// ActionNode that succeeds after its call, at every tick. Every argument is a value
// given when built or a property read at every tick, in parameter order; the tree
// is built after all reads. Missing objects raise NullReferenceError at the tick.
namespace BehaviorTree::RunnableExtensions {

// runner->Run(behaviorTree->Execute()).
inline NodePtr RunAsNode(Arg<RunInstructionPtr> runner, Arg<TreeFactoryPtr<>> behaviorTree) {
    return std::make_shared<ActionNode>([runner = std::move(runner), behaviorTree = std::move(behaviorTree)] {
        RunInstructionPtr instruction = runner.Get();
        TreeFactoryPtr<> factory = behaviorTree.Get();
        NodePtr tree = ::Engine::Deref(factory, "Tree").Execute();
        ::Engine::Deref(instruction, "Run instruction").Run(std::move(tree));
    });
}

namespace Detail {
template <typename T>
NodePtr RunWithArgument(Arg<RunInstructionPtr> runner, Arg<TreeFactoryPtr<T>> tree, Arg<T> source) {
    return std::make_shared<ActionNode>([runner = std::move(runner), tree = std::move(tree), source = std::move(source)] {
        RunInstructionPtr instruction = runner.Get();
        TreeFactoryPtr<T> factory = tree.Get();
        T value = source.Get();
        NodePtr built = ::Engine::Deref(factory, "Tree").Execute(std::move(value));
        ::Engine::Deref(instruction, "Run instruction").Run(std::move(built));
    });
}
} // namespace Detail

// runner->Run(tree->Execute(source)) over a tree object.
template <TreeWithArgument Tree, typename T = typename Tree::ArgumentType>
NodePtr RunAsNode(Arg<RunInstructionPtr> runner, std::shared_ptr<Tree> tree, std::type_identity_t<Arg<T>> source) {
    return Detail::RunWithArgument<T>(std::move(runner), TreeFactoryPtr<T>(std::move(tree)), std::move(source));
}

// The same over a property of the tree factory.
template <ReadOnlyProperty P, typename Factory = PropertyValue<P>, typename T = typename Factory::element_type::ArgumentType>
NodePtr RunAsNode(Arg<RunInstructionPtr> runner, std::shared_ptr<P> tree, std::type_identity_t<Arg<T>> target) {
    return Detail::RunWithArgument<T>(std::move(runner), ReadOnlyPropertyPtr<Factory>(std::move(tree)), std::move(target));
}

// runner->Stop().
inline NodePtr StopAsNode(StopInstructionPtr runner) {
    return std::make_shared<ActionNode>([runner = std::move(runner)] { ::Engine::Deref(runner, "Stop instruction").Stop(); });
}

} // namespace BehaviorTree::RunnableExtensions
