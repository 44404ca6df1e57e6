#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace Client::Runtime {

// A no-response asynchronous command as a guarded node (what CommandExtension::TryExecuteAsNode
// gives, in a form every compiler of the project takes for one-input commands):
// - OnStart starts the task (a throw counts as a fault); Running until it ends;
// - completed or cancelled: Success; faulted: one exception entry logged, Failure.
// A task of an earlier start is forgotten at the next OnStart.
class LoggedTaskNode final : public BehaviorTree::BehaviorAction {
public:
    explicit LoggedTaskNode(std::function<Engine::Task<>()> start) : m_start(std::move(start)) {}

    void OnStart() override {
        if (m_task) m_task.Forget();
        m_task = {};
        m_status = BehaviorTree::NodeStatus::Running;
        try {
            m_task = m_start();
        } catch (...) {
            Fail(std::current_exception());
        }
    }
    BehaviorTree::NodeStatus Execute() override {
        if (m_status != BehaviorTree::NodeStatus::Running || !m_task || !m_task.IsCompleted()) return m_status;
        if (std::exception_ptr error = m_task.IsCanceled() ? nullptr : m_task.Exception())
            Fail(error);
        else
            m_status = BehaviorTree::NodeStatus::Success;
        return m_status;
    }

private:
    void Fail(const std::exception_ptr& error) {
        Engine::Log::Exception(error);
        m_status = BehaviorTree::NodeStatus::Failure;
    }

    std::function<Engine::Task<>()> m_start;
    Engine::Task<> m_task;
    BehaviorTree::NodeStatus m_status = BehaviorTree::NodeStatus::Running;
};

} // namespace Client::Runtime
