#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeLateUpdateInstruction.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace BehaviorTree::Engine {

namespace {
constexpr const char* Kind = "BehaviorTreeLateUpdateInstruction";
} // namespace

template <typename F>
bool BehaviorTreeLateUpdateInstruction::Guarded(std::uint64_t run, const NodePtr& tree, F&& step, bool endOnError) {
    try {
        step(*tree);
    } catch (...) {
        LogTreeError(Kind, tree.get(), std::current_exception());
        if (m_run != run) return false;
        ++m_run;
        m_targetNode.reset();
        SetStatus(NodeStatus::Failure);
        SetEnabled(false);
        if (endOnError) EndAfterError(Kind, *tree);
        return false;
    }
    return m_run == run;
}

void BehaviorTreeLateUpdateInstruction::Run(NodePtr tree) {
    if (!tree) throw ::Engine::ArgumentNullError("Value cannot be null. (Parameter 'tree')");
    const auto keep = KeepInMemory(); // OnStart may destroy this instruction's object
    if (Status() == NodeStatus::Running) {
        ::Engine::Log::Error("BehaviorTreeLateUpdateInstruction: currently running! Stop or wait while will be completed!");
        return;
    }
    const std::uint64_t run = ++m_run;
    m_targetNode = std::move(tree);
    NodePtr target = m_targetNode;
    if (!Guarded(run, target, [](INode& node) { node.OnStart(); }, true)) return;
    SetStatus(NodeStatus::Running);
    SetEnabled(true);
}

void BehaviorTreeLateUpdateInstruction::Stop() {
    const auto keep = KeepInMemory(); // OnEnd may destroy this instruction's object
    ++m_run;
    SetEnabled(false);
    NodePtr target = std::exchange(m_targetNode, nullptr);
    SetStatus(NodeStatus::Success);
    if (!target) return;
    try {
        target->OnEnd();
    } catch (...) {
        LogTreeError(Kind, target.get(), std::current_exception());
    }
}

void BehaviorTreeLateUpdateInstruction::LateUpdate() {
    if (!m_targetNode || Status() != NodeStatus::Running) return;
    const std::uint64_t run = m_run;
    NodePtr target = m_targetNode; // kept alive through the tick
    NodeStatus status = NodeStatus::Running;
    if (!Guarded(run, target, [&](INode& node) { status = node.Execute(); }, true)) return;
    SetStatus(status);
    if (status == NodeStatus::Running) return;
    if (!Guarded(run, target, [](INode& node) { node.OnEnd(); }, false)) return;
    if (m_restartWhenCompleted) {
        if (!Guarded(run, target, [](INode& node) { node.OnStart(); }, true)) return;
        SetStatus(NodeStatus::Running);
        return;
    }
    ++m_run;
    SetEnabled(false);
    m_targetNode.reset();
    SetStatus(NodeStatus::Success);
}

} // namespace BehaviorTree::Engine
