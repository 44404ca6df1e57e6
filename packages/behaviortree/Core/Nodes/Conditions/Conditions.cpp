#include "packages/behaviortree/Core/Nodes/Conditions/AndCondition.h"
#include "packages/behaviortree/Core/Nodes/Conditions/OrCondition.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"

#include <utility>

namespace BehaviorTree {

AndCondition::AndCondition(ConditionList conditions)
    : m_conditions(Detail::RequireNoneNull(std::move(conditions), "AndCondition conditions")) {}

bool AndCondition::Check() {
    for (const auto& condition : m_conditions) {
        if (!condition->Check()) return false;
    }
    return true;
}

OrCondition::OrCondition(ConditionList conditions)
    : m_conditions(Detail::RequireNoneNull(std::move(conditions), "OrCondition conditions")) {}

bool OrCondition::Check() {
    for (const auto& condition : m_conditions) {
        if (condition->Check()) return true;
    }
    return false;
}

} // namespace BehaviorTree
