#pragma once

#include "packages/behaviortree/Core/Nodes/NodeStatus.h"

namespace BehaviorTree {

// The last status of a tree driven by a runner or run instruction.
class IBehaviorTreeStatus {
public:
    virtual ~IBehaviorTreeStatus() = default;
    virtual NodeStatus Status() const = 0;
};

} // namespace BehaviorTree
