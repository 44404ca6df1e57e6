#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstdint>

#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace BehaviorTree::Engine {

// Ticks a tree once per frame in the late-update phase.
// - Made disabled, so an idle instruction costs nothing per frame.
// - Run: refused with an error while Running; otherwise OnStart, Status = Running and the
//   component is enabled; the first tick comes in the next late-update phase.
// - A finished tree gets OnEnd; with m_restartWhenCompleted it gets OnStart again and
//   ticks next frame, otherwise the component disables itself and Status = Success,
//   whatever the tree returned.
// - Disabling the component or deactivating its object pauses the tree; enabling resumes it.
// - Stop: disable, OnEnd on a held tree, Status = Success.
// - An exception from the tree is logged, the tree ended once, Status = Failure, the tree
//   released and the component disabled.
class BehaviorTreeLateUpdateInstruction : public BehaviorTreeRunInstruction {
public:
    bool m_restartWhenCompleted = false;

    BehaviorTreeLateUpdateInstruction() { SetEnabled(false); }
    BehaviorTreeLateUpdateInstruction(const BehaviorTreeLateUpdateInstruction& other)
        : BehaviorTreeRunInstruction(other), m_restartWhenCompleted(other.m_restartWhenCompleted) {
        SetEnabled(false);
    }

    void Run(NodePtr tree) override;
    void Stop() override;

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<BehaviorTreeLateUpdateInstruction>(*this);
    }

protected:
    void LateUpdate() override;

private:
    // Runs one step of the tree; on an exception ends the run and returns false. Also false
    // when the step itself stopped or replaced the run.
    template <typename F>
    bool Guarded(std::uint64_t run, const NodePtr& tree, F&& step, bool endOnError);

    NodePtr m_targetNode;
    TreeDriveLease m_lease;  // held with m_targetNode
    std::uint64_t m_run = 0; // bumped by every Run and Stop
};

} // namespace BehaviorTree::Engine
