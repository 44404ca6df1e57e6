/*
 * Drives one tree through OnStart, repeated Execute and OnEnd, first inside Run and then, if
 * anything is left, in a coroutine. Run takes the lease, stores the run's state and numbers the
 * run; Process continues from the Step that the first repetition returned. Steps of a live run go
 * through Guarded, which compares run numbers afterwards because the tree may itself call Stop.
 * Stop and a caught exception raise the number, so an older coroutine quits at its next check.
 */
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/GameObject.h"

namespace BehaviorTree::Engine {

namespace {
constexpr const char* YieldKind = "BehaviorTreeYieldInstruction";
} // namespace

void BehaviorTreeYieldInstruction::Run(NodePtr tree) {
    if (!tree) throw ::Engine::ArgumentNullError("The tree to run is missing (argument 'tree' is null).");
    const auto keep = KeepInMemory(); // the first step may destroy this instruction's object
    if (m_hasProcess) {
        if (Status() == NodeStatus::Running) {
            ::Engine::Log::Error("BehaviorTreeYieldInstruction: currently running! Stop or wait while will be completed!");
            return;
        }
        ::Engine::Log::Warning("{}: run requested on '{}' (scene '{}') while its routine is alive, status is {}; stopping it first.",
                               ::Engine::TypeName(typeid(*this)), GetGameObject().Name(), GetScene().Name(),
                               NodeStatusName(Status()));
        Stop();
    }
    ::Engine::Wait wait = ::Engine::Wait::EndOfFrame();
    // Chosen before the lease is taken and the fields are set, so an unsupported type throws with
    // no run half begun.
    switch (m_updateType) {
    case UpdateType::Custom: wait = ::Engine::Wait::Seconds(m_updateTime); break;
    case UpdateType::FixedStep: wait = ::Engine::Wait::FixedStep(); break;
    case UpdateType::EndOfFrame: wait = ::Engine::Wait::EndOfFrame(); break;
    default:
        throw ::Engine::ArgumentOutOfRangeError(
            fmt::format("{0}: unsupported type {1}!", YieldKind, static_cast<int>(m_updateType)));
    }
    TreeDriveLease lease = Lease(YieldKind, tree);
    if (!lease) return;
    m_lease = std::move(lease);
    m_targetNode = std::move(tree);
    m_targetEnded = false;
    m_instruction = wait;
    // Kept in a local because the tree may raise m_run: if this run is 5 and OnStart calls Stop,
    // m_run becomes 6 and Guarded returns false.
    const std::uint64_t run = ++m_run;
    // Set before any routine exists, so a Run called from OnStart finds Status Running and is
    // refused.
    m_hasProcess = true;
    if (!CanStartCoroutine()) {
        (void)StartCoroutine(Process(run, Step::Ticking)); // refused: logs why
        Release();
        return;
    }
    // The first repetition starts and ticks here; a routine is started only for what is left
    // (more ticks, or the pause before a repeat), so a tree that ends at once costs none.
    const Step step = StartRepetition(run);
    if (step == Step::Stopped) return;
    if (step == Step::Ended && !RestartWhenCompleted) {
        Release();
        return;
    }
    if (!CanStartCoroutine()) {
        // The first tick deactivated or destroyed this object: its routine would have ended
        // silently, the tree left without OnEnd.
        Release();
        return;
    }
    // With step Ended the routine begins at the pause before the repeat, not with a tick.
    m_process = StartCoroutine(Process(run, step));
}

void BehaviorTreeYieldInstruction::Stop() {
    const auto keep = KeepInMemory(); // OnEnd may destroy this instruction's object
    ++m_run;
    if (m_hasProcess) {
        ::Engine::RoutineHandle handle = std::exchange(m_process, {});
        m_hasProcess = false;
        StopCoroutine(handle);
    }
    // The fields are emptied before OnEnd, so a nested Stop finds nothing left to end, while the
    // local pointer keeps the tree alive.
    NodePtr target = std::exchange(m_targetNode, nullptr);
    TreeDriveLease lease = std::move(m_lease); // given back after the OnEnd below
    const bool ended = std::exchange(m_targetEnded, false);
    SetStatus(NodeStatus::Success);
    if (target && !ended) {
        try {
            target->OnEnd();
        } catch (...) {
            LogTreeError(YieldKind, target.get(), std::current_exception());
        }
    }
}

// Leaves Status alone, so the result stays readable after the run. It does not stop the routine;
// Process calls it just before returning.
void BehaviorTreeYieldInstruction::Release() noexcept {
    m_hasProcess = false;
    m_process = {};
    m_targetNode.reset();
    m_lease.Release();
    m_targetEnded = false;
}

// endOnError is false for the OnEnd step, so an OnEnd that throws is not called a second time.
template <typename F>
bool BehaviorTreeYieldInstruction::Guarded(std::uint64_t run, F&& step, bool endOnError) {
    NodePtr target = m_targetNode; // kept alive through the step
    try {
        step(*target);
    } catch (...) {
        LogTreeError(YieldKind, target.get(), std::current_exception());
        if (m_run != run) return false; // the step stopped or replaced the run
        ++m_run;
        Release();
        // Written before EndAfterError, so a run started from that OnEnd does not have its Status
        // overwritten with Failure.
        SetStatus(NodeStatus::Failure);
        if (endOnError) EndAfterError(YieldKind, *target);
        return false;
    }
    return m_run == run;
}

BehaviorTreeYieldInstruction::Step BehaviorTreeYieldInstruction::StartRepetition(std::uint64_t run) {
    SetStatus(NodeStatus::Running);
    if (!Guarded(run, [](INode& tree) { tree.OnStart(); }, true)) return Step::Stopped;
    return Tick(run);
}

BehaviorTreeYieldInstruction::Step BehaviorTreeYieldInstruction::Tick(std::uint64_t run) {
    NodeStatus status = NodeStatus::Running;
    if (!Guarded(run, [&](INode& tree) { status = tree.Execute(); }, true)) return Step::Stopped;
    SetStatus(status);
    if (status == NodeStatus::Running) return Step::Ticking;
    if (!Guarded(run, [](INode& tree) { tree.OnEnd(); }, false)) return Step::Stopped;
    // Until the next repetition starts, Stop must not call OnEnd again.
    m_targetEnded = true;
    return Step::Ended;
}

::Engine::Routine BehaviorTreeYieldInstruction::Process(std::uint64_t run, Step step) {
    for (;;) {
        if (step == Step::Ticking) {
            co_await m_instruction;
            if (m_run != run) co_return;
            step = Tick(run);
            if (step == Step::Stopped) co_return;
            continue;
        }
        if (RestartWhenCompleted) {
            // Each repeat waits at least once: with a pause of 0 and EndOfFrame, a tree that ends
            // on its first tick runs once per frame instead of looping here without yielding.
            if (m_timoutBetweenRepeats > 0.0f)
                co_await ::Engine::Wait::Seconds(m_timoutBetweenRepeats);
            else
                co_await m_instruction;
            if (m_run != run) co_return;
            if (RestartWhenCompleted) {
                // Cleared before OnStart, so a Stop during the new repetition ends the tree again.
                m_targetEnded = false;
                step = StartRepetition(run);
                if (step == Step::Stopped) co_return;
                continue;
            }
        }
        Release();
        co_return;
    }
}

} // namespace BehaviorTree::Engine
