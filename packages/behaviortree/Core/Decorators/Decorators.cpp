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

namespace {

// One tick of UntilSuccess (awaited = Success) or UntilFailure (awaited = Failure).
NodeStatus TickUntil(INode& target, bool& isStart, NodeStatus awaited) {
    if (isStart) {
        target.OnStart();
        isStart = false;
    }
    const NodeStatus status = target.Execute();
    switch (status) {
    case NodeStatus::Running:
        return NodeStatus::Running;
    case NodeStatus::Success:
    case NodeStatus::Failure:
        target.OnEnd();
        if (status == awaited) return status;
        isStart = true;
        return NodeStatus::Running;
    }
    ThrowUnexpectedStatus(status);
}

} // namespace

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

UntilSuccess::UntilSuccess(NodePtr target)
    : m_target(Detail::RequireNotNull(std::move(target), "UntilSuccess target")) {}

NodeStatus UntilSuccess::Execute() { return TickUntil(*m_target, m_isStart, NodeStatus::Success); }

UntilFailure::UntilFailure(NodePtr target)
    : m_target(Detail::RequireNotNull(std::move(target), "UntilFailure target")) {}

NodeStatus UntilFailure::Execute() { return TickUntil(*m_target, m_isStart, NodeStatus::Failure); }

} // namespace BehaviorTree
