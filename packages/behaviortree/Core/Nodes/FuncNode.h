#pragma once

#include <functional>
#include <utility>

#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"

namespace BehaviorTree {

// Answers whatever its function returns at each tick; no start or end behaviour.
class FuncNode final : public BehaviorAction {
public:
    explicit FuncNode(std::function<NodeStatus()> node)
        : m_node(Detail::RequireNotNull(std::move(node), "FuncNode function")) {}

    NodeStatus Execute() override { return m_node(); }

private:
    std::function<NodeStatus()> m_node;
};

} // namespace BehaviorTree
