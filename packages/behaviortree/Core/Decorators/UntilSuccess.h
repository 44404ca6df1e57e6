#pragma once

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Restarts the target until it answers Success:
// - target Success: ends it and answers Success.
// - target Failure: ends it and answers Running; the target is started again at the
//   next tick, not within this one.
// - target Running: Running. Another value throws ArgumentOutOfRangeError.
// OnEnd does nothing: a target running when this node is ended is not ended.
class UntilSuccess final : public Node {
public:
    explicit UntilSuccess(NodePtr target);

    void OnStart() override { m_isStart = true; }
    NodeStatus Execute() override;

private:
    NodePtr m_target;
    bool m_isStart = false;
};

} // namespace BehaviorTree
