#include "packages/behaviortree/Core/Composites/BaseComposite.h"
#include "packages/behaviortree/Core/Composites/Composite.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Parallel/ParallelComplete.h"
#include "packages/behaviortree/Core/Composites/RandomSelector.h"
#include "packages/behaviortree/Core/Composites/Threads/BehaviorLock.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"
#include "packages/behaviortree/Core/Nodes/UnexpectedStatus.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/Core/Errors.h"

namespace BehaviorTree {

// --- BaseComposite -----------------------------------------------------------

void BaseComposite::OnStart() {
    m_isStart = true;
    m_isEnded = true;
}

NodeStatus BaseComposite::Execute() {
    const NodeStatus transition = Transition();
    while (m_index < NodesCount()) {
        INode& child = At(m_index);
        if (m_isStart) {
            child.OnStart();
            m_isStart = false;
            m_isEnded = false;
        }
        const NodeStatus status = child.Execute();
        if (status == NodeStatus::Running) return NodeStatus::Running;
        if (status != NodeStatus::Success && status != NodeStatus::Failure) ThrowUnexpectedStatus(status);
        child.OnEnd();
        m_isEnded = true;
        if (status != transition) return status;
        m_isStart = true;
        ++m_index;
    }
    return transition;
}

void BaseComposite::OnEnd() {
    // The index guard covers an OnEnd without OnStart on a composite with no child.
    if (!m_isEnded && m_index < NodesCount()) {
        At(m_index).OnEnd();
        m_isEnded = true;
    }
    m_index = 0;
}

// --- Composite ---------------------------------------------------------------

Composite::Composite(NodeList input)
    : m_inputNodes(Detail::RequireNoneNull(std::move(input), "Composite children")) {}

// --- RandomSelector ----------------------------------------------------------

RandomSelector::RandomSelector(NodeList input)
    : m_inputNodes(Detail::RequireNoneNull(std::move(input), "RandomSelector children")),
      m_draws(m_inputNodes.size()),
      m_randomNodes(m_inputNodes.size()) {}

RandomSelector::RandomSelector(NodeList input, std::shared_ptr<::Engine::IRandomSource> source) : RandomSelector(std::move(input)) {
    m_random = Detail::RequireNotNull(std::move(source), "RandomSelector random source");
}

RandomSelector::RandomSelector(NodeList input, std::uint32_t seed)
    : RandomSelector(std::move(input), std::make_shared<::Engine::MersenneRandomSource>(seed)) {}

void RandomSelector::OnStart() {
    if (!m_inputNodes.empty()) {
        const std::shared_ptr<::Engine::IRandomSource> random = m_random ? m_random : ::Engine::Random::SharedSource();
        for (std::size_t i = 0; i < m_inputNodes.size(); ++i) {
            m_draws[i] = {random->NextInt(0, std::numeric_limits<std::int32_t>::max()), i};
        }
    }
    // Pairs sort by draw, then by input position: equal draws keep input order.
    std::sort(m_draws.begin(), m_draws.end());
    for (std::size_t i = 0; i < m_draws.size(); ++i) m_randomNodes[i] = m_inputNodes[m_draws[i].second].get();
    m_hasOrder = true;
    BaseComposite::OnStart();
}

void RandomSelector::OnEnd() {
    BaseComposite::OnEnd();
    m_hasOrder = false;
}

INode& RandomSelector::At(int index) {
    if (!m_hasOrder) throw ::Engine::NullReferenceError("RandomSelector was ticked outside an activation.");
    return *m_randomNodes[static_cast<std::size_t>(index)];
}

// --- Parallel ----------------------------------------------------------------

Parallel::Parallel(NodeList children)
    : m_childrenNodes(Detail::RequireNoneNull(std::move(children), "Parallel children")),
      m_executionStatuses(m_childrenNodes.size(), NodeStatus::Success) {}

void Parallel::OnStart() {
    for (std::size_t i = 0; i < m_childrenNodes.size(); ++i) {
        m_childrenNodes[i]->OnStart();
        m_executionStatuses[i] = NodeStatus::Running;
    }
}

NodeStatus Parallel::Execute() {
    for (std::size_t i = 0; i < m_childrenNodes.size(); ++i) {
        if (m_executionStatuses[i] != NodeStatus::Success) m_executionStatuses[i] = m_childrenNodes[i]->Execute();
    }
    bool running = false;
    for (NodeStatus status : m_executionStatuses) {
        if (status == NodeStatus::Failure) return NodeStatus::Failure;
        if (status == NodeStatus::Running) running = true;
    }
    return running ? NodeStatus::Running : NodeStatus::Success;
}

void Parallel::OnEnd() {
    for (const auto& child : m_childrenNodes) child->OnEnd();
}

// --- ParallelComplete --------------------------------------------------------

ParallelComplete::ParallelComplete(NodeList input)
    : m_inputNodes(Detail::RequireNoneNull(std::move(input), "ParallelComplete children")) {}

void ParallelComplete::OnStart() {
    for (const auto& child : m_inputNodes) child->OnStart();
}

NodeStatus ParallelComplete::Execute() {
    for (const auto& child : m_inputNodes) {
        const NodeStatus status = child->Execute();
        if (status != NodeStatus::Running) return status;
    }
    return NodeStatus::Running;
}

void ParallelComplete::OnEnd() {
    for (const auto& child : m_inputNodes) child->OnEnd();
}

// --- BehaviorLock ------------------------------------------------------------

BehaviorLock::BehaviorLock(std::shared_ptr<std::recursive_mutex> semaphore, NodePtr logic)
    : m_logic(Detail::RequireNotNull(std::move(logic), "BehaviorLock logic")),
      m_semaphore(Detail::RequireNotNull(std::move(semaphore), "BehaviorLock semaphore")) {}

NodeStatus BehaviorLock::Execute() {
    std::lock_guard<std::recursive_mutex> lock(*m_semaphore);
    if (m_status != NodeStatus::Running) m_logic->OnStart();
    m_status = m_logic->Execute();
    if (m_status != NodeStatus::Running) m_logic->OnEnd();
    return m_status;
}

} // namespace BehaviorTree
