#pragma once

#include <memory>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/IBehaviorTreeStatus.h"
#include "packages/behaviortree/Core/Runners/IAsyncRunInstruction.h"
#include "packages/behaviortree/Core/Runners/IStopInstruction.h"

namespace BehaviorTree {

// The engine-independent tick loop.
// - Run: OnStart and the first tick happen inside the call. While the tree answers
//   Running, waits updateTime ms (monotonic clock; the wait resumes on the main
//   thread through the dispatcher) and ticks again. A finished tree gets OnEnd and the
//   task completes. Status is the last tick's result.
// - Stop cancels CancellationSource for good: a stop during a wait ends the task
//   cancelled at once, without OnEnd, Status staying Running; a stop first seen after
//   a completed wait completes the task, also without OnEnd. A later Run gives OnStart
//   and one tick, then ends cancelled if the tree still runs.
// - An exception from the tree faults the task with it; the tree is not ended.
// - RunUntilFailure repeats whole runs of the same graph, waiting updateTime after each
//   success, until a run fails (no wait after it) or a stop. RunUntilStopped repeats
//   them until a stop, whatever each run's result.
// - A graph already being driven (by a runner or a run instruction) is refused with a
//   warning: the call returns a task faulted with an InvalidOperationError naming the
//   tree, and touches neither the tree nor Status.
// - A call from a thread other than the dispatcher's main thread (where the waits
//   resume) is refused before anything touches the tree: the task is faulted with an
//   InvalidOperationError naming the tree and the reason.
// - A null tree throws NullReferenceError from the call.
// An interval below 1 ms is taken as 1 ms, so the thread is free between ticks.
// The loop keeps what it needs alive itself: dropping the runner does not end a run.
class BehaviorTreeRunner final : public IAsyncRunInstruction, public IStopInstruction, public IBehaviorTreeStatus {
public:
    explicit BehaviorTreeRunner(int updateTime);

    const std::shared_ptr<::Engine::CancellationTokenSource>& CancellationSource() const noexcept;

    ::Engine::Task<> Run(NodePtr tree) override;
    ::Engine::Task<> RunUntilFailure(NodePtr tree);
    ::Engine::Task<> RunUntilStopped(NodePtr tree);
    void Stop() override;
    NodeStatus Status() const override;

    struct Shared; // what a run in progress shares with the runner

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace BehaviorTree
