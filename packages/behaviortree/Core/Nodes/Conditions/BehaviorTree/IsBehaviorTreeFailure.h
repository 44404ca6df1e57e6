#pragma once

#include "packages/behaviortree/Core/Nodes/Conditions/BehaviorTree/CompareBehaviorTreeStatusFromState.h"

namespace BehaviorTree {

// True while the watched runner's last status is Failure.
class IsBehaviorTreeFailure final : public CompareBehaviorTreeStatusFromState {
public:
    explicit IsBehaviorTreeFailure(Arg<BehaviorTreeStatusPtr> tree)
        : CompareBehaviorTreeStatusFromState(std::move(tree), NodeStatus::Failure) {}
};

} // namespace BehaviorTree
