#pragma once

#include "packages/behaviortree/Core/Nodes/ICondition.h"
#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Abstract condition node: a Node that is also an ICondition. Execute calls Check at
// every tick: Success for true, Failure for false, never Running. Subclasses supply
// Check; the same Check serves AndCondition, OrCondition and BehaviorTreeIf.
class BehaviorCondition : public Node, public ICondition {
public:
    NodeStatus Execute() override { return Check() ? NodeStatus::Success : NodeStatus::Failure; }
    bool Check() override = 0;

protected:
    BehaviorCondition() = default;
};

using BehaviorConditionPtr = std::shared_ptr<BehaviorCondition>;

} // namespace BehaviorTree
