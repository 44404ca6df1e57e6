#pragma once

#include <functional>

#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace BehaviorTree {

// Starts a task at each OnStart and reports on it.
// - OnStart: Failure when there is no function or it returns no task; else Running.
//   A task of an earlier activation is dropped: it can no longer change the status
//   (a fault of it nobody saw is logged).
// - Execute: Running until the task has completed, then Failure when it faulted,
//   else Success (a cancelled task too). The task may complete on any thread; its
//   outcome is read here, on the tree's thread.
// - OnEnd: nothing; the task is not cancelled.
// An exception from the function leaves OnStart.
class TaskNode final : public BehaviorAction {
public:
    explicit TaskNode(std::function<::Engine::Task<>()> taskFunc) : m_taskFunc(std::move(taskFunc)) {}
    ~TaskNode() override;

    void OnStart() override;
    NodeStatus Execute() override;

private:
    NodeStatus m_nodeStatus = NodeStatus::Success;
    std::function<::Engine::Task<>()> m_taskFunc;
    ::Engine::Task<> m_task; // the task of the current activation
};

} // namespace BehaviorTree
