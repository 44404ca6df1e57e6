#pragma once

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {

// Forces a finished result to Failure:
// - target Running -> Running; any other result (also an unknown value) -> Failure.
// - OnStart and OnEnd are forwarded, so ending this node ends the target.
class AlwaysFailure final : public INode {
public:
    explicit AlwaysFailure(NodePtr target);

    void OnStart() override { m_target->OnStart(); }
    NodeStatus Execute() override {
        return m_target->Execute() == NodeStatus::Running ? NodeStatus::Running : NodeStatus::Failure;
    }
    void OnEnd() override { m_target->OnEnd(); }

private:
    NodePtr m_target;
};

} // namespace BehaviorTree
