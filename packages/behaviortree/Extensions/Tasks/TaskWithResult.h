#pragma once

#include <functional>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskResult.h"

namespace BehaviorTree {

// TaskNode over a task with a result, written into `state`.
// - OnStart: as TaskNode; a task of an earlier activation can no longer change
//   anything.
// - Execute: Running until the task has completed; then, once per activation: a
//   faulted or cancelled task, or a null reference as result, gives Failure and leaves
//   the state unchanged; a present result is written into the state (on the tree's
//   thread, here) and gives Success. Later ticks repeat the status.
// - OnEnd: nothing.
template <typename TResult>
class TaskWithResult final : public BehaviorAction {
public:
    TaskWithResult(std::function<::Engine::Task<TResult>()> taskFunc, StatePropertyPtr<TResult> state)
        : m_taskFunc(std::move(taskFunc)), m_state(std::move(state)) {}
    ~TaskWithResult() override {
        if (m_task) m_task.Forget();
    }

    void OnStart() override {
        if (m_task) m_task.Forget();
        m_nodeStatus = NodeStatus::Failure;
        if (!m_taskFunc) return;
        ::Engine::Task<TResult> task = m_taskFunc();
        if (!task) return;
        m_task = std::move(task);
        m_nodeStatus = NodeStatus::Running;
    }

    NodeStatus Execute() override {
        if (m_nodeStatus != NodeStatus::Running || !m_task.IsCompleted()) return m_nodeStatus;
        if (m_task.Exception() || m_task.IsCanceled() || !Detail::IsPresentResult(m_task.Result())) {
            m_nodeStatus = NodeStatus::Failure;
        } else {
            ::Engine::Deref(m_state, "TaskWithResult state").SetValue(m_task.Result());
            m_nodeStatus = NodeStatus::Success;
        }
        return m_nodeStatus;
    }

private:
    NodeStatus m_nodeStatus = NodeStatus::Success;
    std::function<::Engine::Task<TResult>()> m_taskFunc;
    StatePropertyPtr<TResult> m_state;
    ::Engine::Task<TResult> m_task;
};

} // namespace BehaviorTree
