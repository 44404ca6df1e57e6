#pragma once

#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

namespace BehaviorTree {

// At every tick reads the tree (a node given when built, or a property) and hands it
// to the instruction's Run; Success. The instruction decides when the tree ticks.
// A missing instruction raises NullReferenceError at the tick.
class RunBehaviorTree final : public BehaviorAction {
public:
    RunBehaviorTree(RunInstructionPtr instruction, Arg<NodePtr> tree)
        : m_instruction(std::move(instruction)), m_tree(std::move(tree)) {}

    NodeStatus Execute() override {
        NodePtr tree = m_tree.Get();
        ::Engine::Deref(m_instruction, "Run instruction").Run(std::move(tree));
        return NodeStatus::Success;
    }

private:
    RunInstructionPtr m_instruction;
    Arg<NodePtr> m_tree;
};

} // namespace BehaviorTree
