#pragma once

#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"

namespace BehaviorTree {

// True when every condition is true, read in order and stopping at the first false
// (later ones are not read). An empty list is true.
class AndCondition final : public BehaviorCondition {
public:
    explicit AndCondition(ConditionList conditions);

    bool Check() override;

private:
    ConditionList m_conditions;
};

} // namespace BehaviorTree
