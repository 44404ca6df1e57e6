#pragma once

#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Runners/IStopInstruction.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

namespace BehaviorTree {

// At every tick reads the stop instruction (given when built, or a property) and
// calls its Stop; Success. A missing instruction raises NullReferenceError.
class StopBehaviorTree final : public BehaviorAction {
public:
    explicit StopBehaviorTree(Arg<StopInstructionPtr> tree) : m_tree(std::move(tree)) {}

    NodeStatus Execute() override {
        ::Engine::Deref(m_tree.Get(), "Stop instruction").Stop();
        return NodeStatus::Success;
    }

private:
    Arg<StopInstructionPtr> m_tree;
};

} // namespace BehaviorTree
