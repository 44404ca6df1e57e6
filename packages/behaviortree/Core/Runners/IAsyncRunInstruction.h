#pragma once

#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {

// Starts driving a tree; the task completes when the run ends.
class IAsyncRunInstruction {
public:
    virtual ~IAsyncRunInstruction() = default;
    virtual ::Engine::Task<> Run(NodePtr tree) = 0;
};

} // namespace BehaviorTree
