#pragma once

#include "packages/behaviortree/Core/Nodes/NodeStatus.h"

namespace BehaviorTree {

// Something that can be ticked.
class INodeExecutable {
public:
    virtual ~INodeExecutable() = default;
    // One tick.
    virtual NodeStatus Execute() = 0;
};

} // namespace BehaviorTree
