/*
 * Runs one board solve as a tree node: OnStart launches the task, Execute polls it, and Finish
 * turns the outcome into a status. Finish and Abandon are the two ways a solve ends, and both
 * clear the in-progress state and dispose the token source. An engaged m_task means that the
 * outcome has not been consumed yet, and both paths rely on this.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/SolveFieldChangesNode.h"

#include <exception>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"

namespace Client::Runtime {

SolveFieldChangesNode::SolveFieldChangesNode(std::shared_ptr<CalculateFieldChangesCommand> command,
                                             std::shared_ptr<const FieldModel> snapshot,
                                             std::shared_ptr<std::shared_ptr<FieldChangesResult>> output,
                                             std::shared_ptr<FieldSolveInProgressState> solving, Engine::Scene scene,
                                             SolvedCallback solved)
    : m_command(std::move(command)), m_snapshot(std::move(snapshot)), m_output(std::move(output)), m_solving(std::move(solving)),
      m_scene(std::move(scene)), m_solved(std::move(solved)) {}

SolveFieldChangesNode::~SolveFieldChangesNode() { Abandon(); }

void SolveFieldChangesNode::OnStart() {
    // A restart first drops a solve still pending from the previous run.
    Abandon();
    m_status = BehaviorTree::NodeStatus::Running;
    m_started = std::chrono::steady_clock::now();
    try {
        CalculateFieldChangesCommand& command = Engine::Deref(m_command, "m_calculateFieldChangesCommand");
        m_source = AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(m_scene);
        if (m_solving) m_solving->SetValue(true);
        m_task = command.ExecuteAsync(FieldModel(*m_snapshot), m_source->Token());
    } catch (...) {
        // A missing command or a throw while starting becomes a faulted task, so Execute reports
        // it through Finish like a fault in the solve itself.
        m_task = Engine::Task<std::shared_ptr<FieldChangesResult>>::FromException(std::current_exception());
    }
}

BehaviorTree::NodeStatus SolveFieldChangesNode::Execute() {
    // Once Finish has emptied m_task, further ticks just repeat the stored status.
    if (m_status != BehaviorTree::NodeStatus::Running || !m_task || !m_task.IsCompleted()) return m_status;
    return Finish();
}

BehaviorTree::NodeStatus SolveFieldChangesNode::Finish() {
    // The task is taken out before the state is written, so an Abandon from here on finds nothing
    // to cancel.
    Engine::Task<std::shared_ptr<FieldChangesResult>> task = std::exchange(m_task, {});
    if (m_solving) m_solving->SetValue(false);
    if (task.IsCanceled()) {
        m_status = BehaviorTree::NodeStatus::Failure;
    } else if (std::exception_ptr error = task.Exception()) {
        Engine::Log::Exception(error, "Turn solve");
        m_status = BehaviorTree::NodeStatus::Failure;
    } else {
        *m_output = task.Result();
        if (m_solved) m_solved(std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count());
        m_status = BehaviorTree::NodeStatus::Success;
    }
    // The source is null when OnStart threw before creating it.
    if (m_source) {
        m_source->Dispose();
        m_source = nullptr;
    }
    return m_status;
}

void SolveFieldChangesNode::OnEnd() { Abandon(); }

void SolveFieldChangesNode::Abandon() {
    if (m_task) {
        // The result is dropped: the command writes nothing once the token is cancelled.
        if (m_source) m_source->Cancel();
        m_task = {};
        // Cleared only when a task was pending, so ending a finished or unstarted node leaves the
        // state alone.
        if (m_solving) m_solving->SetValue(false);
    }
    if (m_source) {
        m_source->Dispose();
        m_source = nullptr;
    }
}

} // namespace Client::Runtime
