#pragma once

#include "packages/behaviortree/Core/Nodes/Conditions/BehaviorTree/CompareBehaviorTreeStatusFromState.h"

namespace BehaviorTree {

// True while the watched runner's last status is Running.
class IsBehaviorTreeRunning final : public CompareBehaviorTreeStatusFromState {
public:
    explicit IsBehaviorTreeRunning(Arg<BehaviorTreeStatusPtr> tree)
        : CompareBehaviorTreeStatusFromState(std::move(tree), NodeStatus::Running) {}
};

} // namespace BehaviorTree
