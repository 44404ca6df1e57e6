#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/Scenes/Scene.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/GameField/Commands/CalculateFieldChangesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace Client::Runtime {

// The turn's solve as a node over CalculateFieldChangesCommand::ExecuteAsync:
// - OnStart sets FieldSolveInProgressState and starts the solve of a copy of the snapshot on a
//   new source tied to the board scene's lifetime; with a command that solves on the calling
//   thread the result is there at once and the node answers in the same tick;
// - Running while the search runs (the frame loop goes on); Success once the result has been
//   applied (written to the output); a fault is logged ("Turn solve") and fails; a cancelled
//   solve (the scene went) fails silently;
// - OnEnd (and destruction) before the result arrived cancels the source, so the result is
//   dropped and nothing is written; it clears FieldSolveInProgressState.
class SolveFieldChangesNode final : public BehaviorTree::BehaviorAction {
public:
    // Told the seconds from the start of each solve to its result.
    using SolvedCallback = std::function<void(double seconds)>;

    SolveFieldChangesNode(std::shared_ptr<CalculateFieldChangesCommand> command, std::shared_ptr<const FieldModel> snapshot,
                          std::shared_ptr<std::shared_ptr<FieldChangesResult>> output,
                          std::shared_ptr<FieldSolveInProgressState> solving, Engine::Scene scene, SolvedCallback solved);
    ~SolveFieldChangesNode() override;

    void OnStart() override;
    BehaviorTree::NodeStatus Execute() override;
    void OnEnd() override;

private:
    BehaviorTree::NodeStatus Finish();
    void Abandon();

    std::shared_ptr<CalculateFieldChangesCommand> m_command;
    std::shared_ptr<const FieldModel> m_snapshot;
    std::shared_ptr<std::shared_ptr<FieldChangesResult>> m_output;
    std::shared_ptr<FieldSolveInProgressState> m_solving;
    Engine::Scene m_scene;
    SolvedCallback m_solved;
    std::shared_ptr<Engine::CancellationTokenSource> m_source;
    Engine::Task<std::shared_ptr<FieldChangesResult>> m_task;
    std::chrono::steady_clock::time_point m_started;
    BehaviorTree::NodeStatus m_status = BehaviorTree::NodeStatus::Running;
};

} // namespace Client::Runtime
