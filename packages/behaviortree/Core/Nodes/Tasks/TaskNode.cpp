#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"

namespace BehaviorTree {

TaskNode::~TaskNode() {
    if (m_task) m_task.Forget();
}

void TaskNode::OnStart() {
    if (m_task) m_task.Forget();
    m_nodeStatus = NodeStatus::Failure;
    if (!m_taskFunc) return;
    ::Engine::Task<> task = m_taskFunc();
    if (!task) return;
    m_task = std::move(task);
    m_nodeStatus = NodeStatus::Running;
}

NodeStatus TaskNode::Execute() {
    if (m_nodeStatus == NodeStatus::Running && m_task.IsCompleted()) {
        m_nodeStatus = m_task.Exception() ? NodeStatus::Failure : NodeStatus::Success;
    }
    return m_nodeStatus;
}

} // namespace BehaviorTree
