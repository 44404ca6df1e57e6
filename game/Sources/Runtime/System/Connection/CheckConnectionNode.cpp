/*
 * Turns an asynchronous check into a node that is polled: OnStart launches the task, Execute looks
 * at it on each run, and Report turns a failure into a log line. The answer leaves through the
 * shared bool, not through the node's status.
 */
#include "game/Sources/Runtime/System/Connection/CheckConnectionNode.h"

#include <exception>
#include <stdexcept>

#include "engine/Core/Log.h"

namespace Client::Runtime {

void CheckConnectionNode::OnStart() {
    *m_connected = false;
    // Drops a task left from an earlier start, so Execute can't read an old answer.
    m_task.reset();
    try {
        if (!m_check) throw std::runtime_error("no connectivity check");
        m_task = m_check->Execute(Engine::CancellationToken::None());
    } catch (...) {
        Report(std::current_exception());
    }
}

BehaviorTree::NodeStatus CheckConnectionNode::Execute() {
    // No task means that OnStart already reported a failed launch; the answer is then false.
    if (!m_task) return BehaviorTree::NodeStatus::Success;
    if (!m_task->IsCompleted()) return BehaviorTree::NodeStatus::Running;
    try {
        *m_connected = m_task->Result();
    } catch (...) {
        Report(std::current_exception());
    }
    m_task.reset();
    return BehaviorTree::NodeStatus::Success;
}

// Rethrows the stored exception to reach its text; one not derived from std::exception keeps
// "unknown error".
void CheckConnectionNode::Report(const std::exception_ptr& error) {
    *m_connected = false;
    std::string message = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    Engine::Log::Error("{} {}", message, m_what);
}

} // namespace Client::Runtime
