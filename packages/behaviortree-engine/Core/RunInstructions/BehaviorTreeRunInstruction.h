#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <exception>
#include <string_view>

#include "engine/Scenes/Behaviour.h"
#include "packages/behaviortree/Core/Nodes/IBehaviorTreeStatus.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"
#include "packages/behaviortree/Core/Runners/IStopInstruction.h"
#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"

namespace BehaviorTree::Engine {

// A component that ticks one tree at a time on the frame loop. Run starts a tree,
// Stop ends the current run, Status is the last status written (Success when made).
// An exception from the tree (OnStart, a tick or OnEnd) is caught here: it is logged
// with the instruction's object and the tree, the tree is ended once (unless OnEnd
// threw), Status becomes Failure and the run is released, so the next Run starts afresh.
// A run holds the tree's drive lease from Run until the tree is released: a tree that a
// runner or another instruction is driving is refused with an error, nothing changed.
class BehaviorTreeRunInstruction : public ::Engine::Behaviour,
                                   public IRunInstruction,
                                   public IStopInstruction,
                                   public IBehaviorTreeStatus {
public:
    NodeStatus Status() const final { return m_status; }

protected:
    BehaviorTreeRunInstruction() = default;
    // A copy (Instantiate) starts idle.
    BehaviorTreeRunInstruction(const BehaviorTreeRunInstruction& other) : ::Engine::Behaviour(other) {}

    void SetStatus(NodeStatus status) noexcept { m_status = status; }
    // Logs an exception of `tree` caught by the instruction `kind`.
    void LogTreeError(std::string_view kind, const INode* tree, const std::exception_ptr& error) const;
    // OnEnd after a failed step; an exception from it is logged too.
    void EndAfterError(std::string_view kind, INode& tree) const;
    // The lease on `tree` for a run of this instruction; empty, with an error logged, when
    // another driver (a runner or another instruction) is driving it.
    TreeDriveLease Lease(std::string_view kind, const NodePtr& tree) const;

private:
    NodeStatus m_status = NodeStatus::Success;
};

// "Success", "Failure" or "Running".
const char* NodeStatusName(NodeStatus status) noexcept;

} // namespace BehaviorTree::Engine
