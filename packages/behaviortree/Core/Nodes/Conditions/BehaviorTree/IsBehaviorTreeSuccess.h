#pragma once

#include "packages/behaviortree/Core/Nodes/Conditions/BehaviorTree/CompareBehaviorTreeStatusFromState.h"

namespace BehaviorTree {

// True while the watched runner's last status is Success.
class IsBehaviorTreeSuccess final : public CompareBehaviorTreeStatusFromState {
public:
    explicit IsBehaviorTreeSuccess(Arg<BehaviorTreeStatusPtr> tree)
        : CompareBehaviorTreeStatusFromState(std::move(tree), NodeStatus::Success) {}
};

} // namespace BehaviorTree
