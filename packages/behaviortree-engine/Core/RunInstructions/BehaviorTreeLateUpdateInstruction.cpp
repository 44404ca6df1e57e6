/*
 * Drives one behavior tree from late-update ticks, from OnStart through repeated Execute calls to
 * OnEnd. Calls into the tree may themselves stop or restart the instruction, so each run carries a
 * number that is compared after the call returns. The tree, its lease and the enabled flag are set
 * up by Run and given up together when the run ends.
 */
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeLateUpdateInstruction.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace BehaviorTree::Engine {

namespace {
constexpr const char* LateUpdateKind = "BehaviorTreeLateUpdateInstruction";
} // namespace

template <typename F>
bool BehaviorTreeLateUpdateInstruction::Guarded(std::uint64_t run, const NodePtr& tree, F&& step, bool endOnError) {
    try {
        step(*tree);
    } catch (...) {
        LogTreeError(LateUpdateKind, tree.get(), std::current_exception());
        // A changed number means the step ended this run before throwing, so the fields now belong
        // to a later state and must stay untouched.
        if (m_run != run) return false;
        ++m_run;
        m_targetNode.reset();
        TreeDriveLease lease = std::move(m_lease); // given back after EndAfterError
        SetStatus(NodeStatus::Failure);
        SetEnabled(false);
        if (endOnError) EndAfterError(LateUpdateKind, *tree);
        return false;
    }
    // If run 5 calls Stop from inside its step, m_run becomes 6 and the caller gets false, so it
    // leaves the newer state alone.
    return m_run == run;
}

void BehaviorTreeLateUpdateInstruction::Run(NodePtr tree) {
    if (!tree) throw ::Engine::ArgumentNullError("The tree to run is missing (argument 'tree' is null).");
    const auto keep = KeepInMemory(); // OnStart may destroy this instruction's object
    if (Status() == NodeStatus::Running) {
        ::Engine::Log::Error("BehaviorTreeLateUpdateInstruction: currently running! Stop or wait while will be completed!");
        return;
    }
    TreeDriveLease lease = Lease(LateUpdateKind, tree);
    // A refused lease returns before any field changes.
    if (!lease) return;
    const std::uint64_t run = ++m_run;
    m_lease = std::move(lease);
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
    // Emptying the field before OnEnd means a nested Stop finds no tree and cannot end it twice.
    NodePtr target = std::exchange(m_targetNode, nullptr);
    TreeDriveLease lease = std::move(m_lease); // given back after the OnEnd below
    SetStatus(NodeStatus::Success);
    if (!target) return;
    try {
        target->OnEnd();
    } catch (...) {
        LogTreeError(LateUpdateKind, target.get(), std::current_exception());
    }
}

void BehaviorTreeLateUpdateInstruction::LateUpdate() {
    if (!m_targetNode || Status() != NodeStatus::Running) return;
    const std::uint64_t run = m_run;
    NodePtr target = m_targetNode; // kept alive through the tick
    NodeStatus status = NodeStatus::Running;
    if (!Guarded(run, target, [&](INode& node) { status = node.Execute(); }, true)) return;
    // A Failure result is visible only while OnEnd runs; Running or Success then replaces it.
    SetStatus(status);
    if (status == NodeStatus::Running) return;
    // Passing false keeps a throwing OnEnd from being followed by EndAfterError.
    if (!Guarded(run, target, [](INode& node) { node.OnEnd(); }, false)) return;
    if (m_restartWhenCompleted) {
        // A restart keeps the same run number and lease.
        if (!Guarded(run, target, [](INode& node) { node.OnStart(); }, true)) return;
        SetStatus(NodeStatus::Running);
        return;
    }
    ++m_run;
    SetEnabled(false);
    m_targetNode.reset();
    m_lease.Release();
    SetStatus(NodeStatus::Success);
}

} // namespace BehaviorTree::Engine
