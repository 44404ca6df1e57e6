#pragma once

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Swaps the target's finished result:
// - Success -> Failure, Failure -> Success, Running -> Running; another value throws
//   ArgumentOutOfRangeError.
// - OnStart and OnEnd are forwarded, so ending this node ends the target.
class Inverter final : public Node {
public:
    explicit Inverter(NodePtr target);

    void OnStart() override { m_target->OnStart(); }
    NodeStatus Execute() override;
    void OnEnd() override { m_target->OnEnd(); }

private:
    NodePtr m_target;
};

} // namespace BehaviorTree
