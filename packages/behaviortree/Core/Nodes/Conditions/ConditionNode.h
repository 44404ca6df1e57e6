#pragma once

#include <functional>
#include <utility>

#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"

namespace BehaviorTree {

// A condition over a function: Check is the function's result, at every read.
class ConditionNode final : public BehaviorCondition {
public:
    explicit ConditionNode(std::function<bool()> node)
        : m_node(Detail::RequireNotNull(std::move(node), "ConditionNode function")) {}

    bool Check() override { return m_node(); }

private:
    std::function<bool()> m_node;
};

} // namespace BehaviorTree
