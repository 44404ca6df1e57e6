#pragma once

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {

// Abstract base of nodes: OnStart and OnEnd do nothing; subclasses supply Execute
// and override only what they need.
class Node : public INode {
public:
    NodeStatus Execute() override = 0;
    void OnStart() override {}
    void OnEnd() override {}

protected:
    Node() = default;
};

} // namespace BehaviorTree
