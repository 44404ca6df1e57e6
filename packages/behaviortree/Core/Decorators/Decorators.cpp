#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/Repeater.h"
#include "packages/behaviortree/Core/Decorators/UntilFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"
#include "packages/behaviortree/Core/Nodes/UnexpectedStatus.h"

#include <utility>

namespace BehaviorTree {

AlwaysSuccess::AlwaysSuccess(NodePtr target)
    : m_target(Detail::RequireNotNull(std::move(target), "AlwaysSuccess target")) {}

AlwaysFailure::AlwaysFailure(NodePtr target)
    : m_target(Detail::RequireNotNull(std::move(target), "AlwaysFailure target")) {}

Inverter::Inverter(NodePtr target)
    : m_target(Detail::RequireNotNull(std::move(target), "Inverter target")) {}

NodeStatus Inverter::Execute() {
    const NodeStatus status = m_target->Execute();
    switch (status) {
    case NodeStatus::Success: return NodeStatus::Failure;
    case NodeStatus::Failure: return NodeStatus::Success;
    case NodeStatus::Running: return NodeStatus::Running;
    }
    ThrowUnexpectedStatus(status);
}

BaseRepeater::BaseRepeater(NodePtr target)
    : m_target(Detail::RequireNotNull(std::move(target), "Repeater target")) {}

NodeStatus BaseRepeater::Execute() {
    while (m_currentIndex < RepeatCount()) {
        if (m_isStart) {
            m_isStart = false;
            m_target->OnStart();
        }
        const NodeStatus status = m_target->Execute();
        switch (status) {
        case NodeStatus::Success:
            m_target->OnEnd();
            m_isStart = true;
            ++m_currentIndex;
            continue;
        case NodeStatus::Failure:
            m_target->OnEnd();
            return NodeStatus::Failure;
        case NodeStatus::Running:
            return NodeStatus::Running;
        }
        ThrowUnexpectedStatus(status);
    }
    return NodeStatus::Success;
}

Repeater::Repeater(Arg<int> repeatCount, NodePtr target)
    : BaseRepeater(std::move(target)), m_repeatCount(std::move(repeatCount)) {}

BaseUntil::BaseUntil(NodePtr target, NodeStatus awaited, const char* what)
    : m_target(Detail::RequireNotNull(std::move(target), what)), m_awaited(awaited) {}

NodeStatus BaseUntil::Execute() {
    if (m_isStart) {
        m_target->OnStart();
        m_isStart = false;
    }
    const NodeStatus status = m_target->Execute();
    switch (status) {
    case NodeStatus::Running:
        return NodeStatus::Running;
    case NodeStatus::Success:
    case NodeStatus::Failure:
        m_target->OnEnd();
        if (status == m_awaited) return status;
        m_isStart = true;
        return NodeStatus::Running;
    }
    ThrowUnexpectedStatus(status);
}

UntilSuccess::UntilSuccess(NodePtr target) : BaseUntil(std::move(target), NodeStatus::Success, "UntilSuccess target") {}

UntilFailure::UntilFailure(NodePtr target) : BaseUntil(std::move(target), NodeStatus::Failure, "UntilFailure target") {}

} // namespace BehaviorTree
