#pragma once

#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"

namespace BehaviorTree {

// True at the first true condition, read in order (later ones are not read).
// An empty list is false.
class OrCondition final : public BehaviorCondition {
public:
    explicit OrCondition(ConditionList conditions);

    bool Check() override;

private:
    ConditionList m_conditions;
};

} // namespace BehaviorTree
