#pragma once

#include <functional>
#include <utility>

#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace BehaviorTree {

// Starts a new task at every tick and succeeds at once; the outcome is ignored (a
// fault is logged). Without a function, Success and nothing else. An exception from
// the function leaves the tick.
class TaskNodeAsync final : public BehaviorAction {
public:
    explicit TaskNodeAsync(std::function<::Engine::Task<>()> taskFunc) : m_taskFunc(std::move(taskFunc)) {}

    NodeStatus Execute() override {
        if (!m_taskFunc) return NodeStatus::Success;
        ::Engine::Task<> task = m_taskFunc();
        if (task) task.Forget();
        return NodeStatus::Success;
    }

private:
    std::function<::Engine::Task<>()> m_taskFunc;
};

} // namespace BehaviorTree
