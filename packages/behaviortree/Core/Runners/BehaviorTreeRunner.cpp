/*
 * Drives a tree by ticking it in a coroutine that sleeps between ticks. The public run calls are
 * ordinary functions: Admit checks the thread and takes the lease, then a refusal becomes a
 * faulted task, or the lease moves into one of three drive coroutines. Those differ in how often
 * they repeat RunPass, which carries a tree from OnStart to OnEnd. Runner and coroutines meet in
 * Shared, where the loop publishes each status and looks for a stop.
 */
#include "packages/behaviortree/Core/Runners/BehaviorTreeRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"
#include "packages/behaviortree/Extensions/Linq/ToStringExtension.h"

namespace BehaviorTree {

// One instance serves every run of a runner, so Stop reaches all of them and Status shows
// whichever write came last.
struct BehaviorTreeRunner::Shared {
    explicit Shared(int updateTime)
        : cancellationSource(std::make_shared<::Engine::CancellationTokenSource>()),
          token(cancellationSource->Token()),
          updateTime(std::max(updateTime, 1)) {}

    // Must stay declared before token, whose initializer reads it, since members are initialized
    // in declaration order.
    std::shared_ptr<::Engine::CancellationTokenSource> cancellationSource;
    ::Engine::CancellationToken token;
    std::chrono::milliseconds updateTime;
    std::atomic<NodeStatus> status{NodeStatus::Success};
};

namespace {

using SharedPtr = std::shared_ptr<BehaviorTreeRunner::Shared>;

::Engine::Task<> Wait(const SharedPtr& shared) { return ::Engine::Delay(shared->updateTime, shared->token); }

// One run of the tree; the caller holds the lease.
::Engine::Task<> RunPass(SharedPtr shared, NodePtr tree) {
    // Clears the result of an earlier run first, so an exception from OnStart does not leave that
    // result showing.
    shared->status = NodeStatus::Success;
    tree->OnStart();
    // With a 100 ms interval and the answers Running, Running, Success, ticks come at about 0, 100
    // and 200 ms, and OnEnd follows the third directly.
    for (;;) {
        const NodeStatus status = tree->Execute();
        shared->status = status;
        if (status != NodeStatus::Running) {
            tree->OnEnd();
            co_return;
        }
        co_await Wait(shared); // a stop here ends the run cancelled
        if (shared->token.IsCancellationRequested()) co_return;
    }
}

// The lease for one call, or why the call is refused. OnStart and the first tick run on
// the calling thread and the waits resume on the dispatcher's main thread, so both must
// be the same; one graph takes one driver at a time (TreeDriveLease).
struct Admission {
    TreeDriveLease lease;
    std::string refusal;
};

// A null tree throws here, in a plain function, so the error leaves the run call itself and not
// its task. The thread test precedes the lease, so that refusal has nothing to give back.
Admission Admit(const NodePtr& tree, const char* method) {
    const auto& root = ::Engine::Deref(tree, "Tree");
    const std::string name = ToStringExtension::Detail::TypeName(typeid(root));
    if (!::Engine::MainThreadDispatcher::Current().IsMainThread()) {
        return {{},
                fmt::format("BehaviorTreeRunner.{}: the tree {} was started off the main thread; a run must start on "
                            "the thread whose dispatcher resumes it.",
                            method, name)};
    }
    Admission admission{TreeDriveLease::TryAcquire(tree), {}};
    if (!admission.lease) {
        admission.refusal =
            fmt::format("BehaviorTreeRunner.{}: the tree {} is already being driven; the second run is refused.", method, name);
        ::Engine::Log::Warning("{}", admission.refusal);
    }
    return admission;
}

::Engine::Task<> Refused(std::string message) {
    return ::Engine::Task<>::FromException(std::make_exception_ptr(::Engine::InvalidOperationError(std::move(message))));
}

// Each loop holds the lease on its tree until it ends.
::Engine::Task<> DriveOnce(SharedPtr shared, NodePtr tree, [[maybe_unused]] TreeDriveLease lease) {
    co_await RunPass(std::move(shared), std::move(tree));
}

::Engine::Task<> DriveUntilFailure(SharedPtr shared, NodePtr tree, [[maybe_unused]] TreeDriveLease lease) {
    // A Failure left by an earlier run on this runner would otherwise keep the loop from starting.
    shared->status = NodeStatus::Success;
    while (shared->status == NodeStatus::Success && !shared->token.IsCancellationRequested()) {
        co_await RunPass(shared, tree);
        if (shared->status == NodeStatus::Failure) co_return;
        co_await Wait(shared);
    }
}

::Engine::Task<> DriveUntilStopped(SharedPtr shared, NodePtr tree, [[maybe_unused]] TreeDriveLease lease) {
    // On a runner already stopped this completes without touching the tree, whereas DriveOnce
    // still starts and ticks it once.
    while (!shared->token.IsCancellationRequested()) {
        co_await RunPass(shared, tree);
        // Also paces trees that finish on their first tick: without it such a tree would repeat
        // without giving the thread back.
        co_await Wait(shared);
    }
}

} // namespace

BehaviorTreeRunner::BehaviorTreeRunner(int updateTime) : m_shared(std::make_shared<Shared>(updateTime)) {}

const std::shared_ptr<::Engine::CancellationTokenSource>& BehaviorTreeRunner::CancellationSource() const noexcept {
    return m_shared->cancellationSource;
}

::Engine::Task<> BehaviorTreeRunner::Run(NodePtr tree) {
    Admission admission = Admit(tree, "Run");
    if (!admission.lease) return Refused(std::move(admission.refusal));
    return DriveOnce(m_shared, std::move(tree), std::move(admission.lease));
}

::Engine::Task<> BehaviorTreeRunner::RunUntilFailure(NodePtr tree) {
    Admission admission = Admit(tree, "RunUntilFailure");
    if (!admission.lease) return Refused(std::move(admission.refusal));
    return DriveUntilFailure(m_shared, std::move(tree), std::move(admission.lease));
}

::Engine::Task<> BehaviorTreeRunner::RunUntilStopped(NodePtr tree) {
    Admission admission = Admit(tree, "RunUntilStopped");
    if (!admission.lease) return Refused(std::move(admission.refusal));
    return DriveUntilStopped(m_shared, std::move(tree), std::move(admission.lease));
}

void BehaviorTreeRunner::Stop() { m_shared->cancellationSource->Cancel(); }

NodeStatus BehaviorTreeRunner::Status() const { return m_shared->status; }

} // namespace BehaviorTree
