#pragma once

#include <memory>

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {

// Starts driving a tree and returns at once; the instruction decides when it ticks.
class IRunInstruction {
public:
    virtual ~IRunInstruction() = default;
    virtual void Run(NodePtr tree) = 0;
};

using RunInstructionPtr = std::shared_ptr<IRunInstruction>;

} // namespace BehaviorTree
