#pragma once

#include <functional>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"

namespace BehaviorTree {

// At every tick calls the function and hands the tree it returns to the instruction's
// Run; Success. No function, or no tree returned: Failure, nothing started.
class RunBehaviorTreeFromFunc final : public BehaviorAction {
public:
    RunBehaviorTreeFromFunc(RunInstructionPtr instruction, std::function<NodePtr()> treeFunc)
        : m_instruction(std::move(instruction)), m_treeFunc(std::move(treeFunc)) {}

    NodeStatus Execute() override {
        if (!m_treeFunc) return NodeStatus::Failure;
        NodePtr tree = m_treeFunc();
        if (!tree) return NodeStatus::Failure;
        ::Engine::Deref(m_instruction, "Run instruction").Run(std::move(tree));
        return NodeStatus::Success;
    }

private:
    RunInstructionPtr m_instruction;
    std::function<NodePtr()> m_treeFunc;
};

} // namespace BehaviorTree
