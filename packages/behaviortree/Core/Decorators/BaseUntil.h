#pragma once

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Restarts the target until it answers the awaited status (Success or Failure):
// - target awaited status: ends it and answers that status.
// - target the other finished status: ends it and answers Running; the target is
//   started again at the next tick, not within this one.
// - target Running: Running. Another value throws ArgumentOutOfRangeError.
// OnEnd does nothing: a target running when this node is ended is not ended.
class BaseUntil : public Node {
public:
    void OnStart() override { m_isStart = true; }
    NodeStatus Execute() override;

protected:
    // `what` names the target in the error for a null one ("UntilSuccess target").
    BaseUntil(NodePtr target, NodeStatus awaited, const char* what);

private:
    NodePtr m_target;
    NodeStatus m_awaited;
    bool m_isStart = false;
};

} // namespace BehaviorTree
