#pragma once

#include <memory>
#include <vector>

namespace BehaviorTree {

// A bool test, evaluated anew at every call of Check.
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Check() = 0;
};

using ConditionPtr = std::shared_ptr<ICondition>;
using ConditionList = std::vector<ConditionPtr>;

} // namespace BehaviorTree
