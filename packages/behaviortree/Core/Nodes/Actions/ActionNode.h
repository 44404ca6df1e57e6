#pragma once

#include <functional>
#include <utility>

#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"

namespace BehaviorTree {

// Invokes its callback once per tick and answers Success, every tick, also without
// a new OnStart. Never Running or Failure; an exception from the callback leaves
// Execute. The node behind nearly every ...AsNode builder.
class ActionNode final : public BehaviorAction {
public:
    explicit ActionNode(std::function<void()> node)
        : m_node(Detail::RequireNotNull(std::move(node), "ActionNode callback")) {}

    NodeStatus Execute() override {
        m_node();
        return NodeStatus::Success;
    }

private:
    std::function<void()> m_node;
};

} // namespace BehaviorTree
