#pragma once

#include <memory>
#include <mutex>

#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace BehaviorTree {

// Runs its logic under a lock shared with other BehaviorLock nodes:
// - each tick holds the (re-entrant) lock while it starts the logic (first tick of
//   an activation), ticks it, and ends it when it finished; the lock is released
//   before Execute returns, also when the logic throws;
// - answers the logic's status;
// - OnEnd forgets the status but does not end a running logic; the next activation
//   starts it again at its first tick.
// The lock is held for one tick, never across ticks.
class BehaviorLock final : public BehaviorAction {
public:
    BehaviorLock(std::shared_ptr<std::recursive_mutex> semaphore, NodePtr logic);

    NodeStatus Execute() override;
    void OnEnd() override { m_status = NodeStatus::Success; }

private:
    NodePtr m_logic;
    std::shared_ptr<std::recursive_mutex> m_semaphore;
    NodeStatus m_status = NodeStatus::Success;
};

} // namespace BehaviorTree
