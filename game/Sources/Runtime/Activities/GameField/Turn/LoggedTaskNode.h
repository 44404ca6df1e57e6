#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/Node.h"

namespace Client::Runtime {

// Starts a task when the node starts; Running until it completes, Success unless it faulted
// (a cancelled task included), Failure after logging a fault (or a throw at the start) with
// the node's context. Ending the node early leaves the task running.
class LoggedTaskNode final : public BehaviorTree::Node {
public:
    using Start = std::function<Engine::Task<>()>;
    LoggedTaskNode(std::string context, Start start) : m_context(std::move(context)), m_start(std::move(start)) {}

    void OnStart() override {
        try {
            m_task = m_start();
            m_started = true;
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, m_context);
            m_started = false;
        }
    }
    BehaviorTree::NodeStatus Execute() override {
        if (!m_started) return BehaviorTree::NodeStatus::Failure;
        if (!m_task.IsCompleted()) return BehaviorTree::NodeStatus::Running;
        if (m_task.IsFaulted()) {
            Engine::Log::Exception(m_task.Exception(), m_context);
            return BehaviorTree::NodeStatus::Failure;
        }
        return BehaviorTree::NodeStatus::Success;
    }

private:
    std::string m_context;
    Start m_start;
    Engine::Task<> m_task;
    bool m_started = false;
};

} // namespace Client::Runtime
