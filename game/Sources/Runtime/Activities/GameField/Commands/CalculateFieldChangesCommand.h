#pragma once

#include <cstddef>
#include <memory>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/WorkerPool.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChanges.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolveWorker.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

// Works out everything a drop does before anything moves on screen (the search of
// FieldChangesSolver) and writes the turn states:
// - the first solve of the scene whose changed cells can merge first appends every
//   board cell to ChangedCellsState (once for the scene's life);
// - after the search WasMergingOnGameFieldState tells whether the chosen result has
//   a flip, every cell the result touched is added to ChangedCellsState once, and the
//   nine turn result states are set to its totals;
// - AwakeSleepingTileState is cleared when its sleeping tile is collected.
// The given board is read, never changed. Returns the chosen result (null only if
// the search finished nothing, when the result states keep their values).
//
// With a worker pool, ExecuteAsync searches off the main thread (FieldChangesSolveWorker)
// over copies taken when it is called (the board, the changed cells, the awake tile, the
// counters); nothing is written until the search is done: then, on the main thread at the
// dispatcher's next drain, the states are written exactly as Execute writes them and the
// task completes with the result. A token cancelled before that (or a command already
// destroyed) drops the result: nothing is written and the task ends cancelled. The command
// must be held by a shared_ptr for that path. Without a pool, and always for Execute, the
// search runs on the calling thread.
class CalculateFieldChangesCommand final
    : public Commands::ICommand<FieldModel, std::shared_ptr<FieldChangesResult>>,
      public std::enable_shared_from_this<CalculateFieldChangesCommand> {
public:
    using Result = FieldChangesResult;

    // The level's counts so far, read as ints at every solve.
    struct LevelCounters {
        BehaviorTree::ReadOnlyPropertyPtr<int> LevelScore;
        BehaviorTree::ReadOnlyPropertyPtr<int> NumOfRemovedWoodenPlanks;
        BehaviorTree::ReadOnlyPropertyPtr<int> CollectCoins;
        BehaviorTree::ReadOnlyPropertyPtr<int> CollectGems;
        BehaviorTree::ReadOnlyPropertyPtr<int> CollectHeartGems;
        BehaviorTree::ReadOnlyPropertyPtr<int> CollectStarGems;
        BehaviorTree::ReadOnlyPropertyPtr<int> CollectEggs;
        BehaviorTree::ReadOnlyPropertyPtr<int> CollectEggsBrown;
        BehaviorTree::ReadOnlyPropertyPtr<int> CollectSleepingTile;
    };

    struct States {
        std::shared_ptr<ChangedCellsState> ChangedCells;
        std::shared_ptr<AwakeSleepingTileState> AwakeSleepingTile;
        std::shared_ptr<WasMergingOnGameFieldState> WasMerging;
        std::shared_ptr<CalculatedScoreAdditionState> ScoreAddition;
        std::shared_ptr<CalculatedWoodAdditionState> WoodAddition;
        std::shared_ptr<GoldenCoinsAdditionState> GoldenCoinsAddition;
        std::shared_ptr<GemsAdditionState> GemsAddition;
        std::shared_ptr<HeartGemsAdditionState> HeartGemsAddition;
        std::shared_ptr<StarGemsAdditionState> StarGemsAddition;
        std::shared_ptr<CalculatedEggsAdditionState> EggsAddition;
        std::shared_ptr<CalculatedEggsBrownAdditionState> EggsBrownAddition;
        std::shared_ptr<CalculatedSleepingTileAdditionState> SleepingTileAddition;
    };

    // ArgumentNullError when any of them is missing (the pool may be: no pool, no worker).
    CalculateFieldChangesCommand(std::shared_ptr<const LevelConfiguration> level,
                                 std::shared_ptr<const GameConfiguration> configuration, States states,
                                 LevelCounters counters, std::shared_ptr<Engine::WorkerPool> workers = nullptr);

    std::shared_ptr<Result> Execute(FieldModel board) override;
    // See the class comment. Faults with what the search threw (nothing written then);
    // InvalidOperationError (faulted) when the command is not held by a shared_ptr.
    Engine::Task<std::shared_ptr<Result>> ExecuteAsync(FieldModel board, Engine::CancellationToken token);
    bool SolvesOnWorkers() const noexcept { return static_cast<bool>(m_worker); }

    // Counts of the last search (calls, finished results, abandoned branches).
    const FieldChangesSearchStats& LastSearchStats() const noexcept { return m_lastStats; }

private:
    struct Request {
        FieldChangesSolveWorker::Request Search;
        std::size_t ChangedBefore = 0; // ChangedCellsState's size when the request was made
    };
    Request Prepare(FieldModel board) const;
    std::shared_ptr<Result> Apply(const Request& request, FieldChangesSolveWorker::Solved solved);

    std::shared_ptr<const LevelConfiguration> m_level;
    std::shared_ptr<const GameConfiguration> m_configuration;
    States m_states;
    LevelCounters m_counters;
    bool m_firstMerge = true;
    FieldChangesSolver m_solver;                     // without a worker
    std::shared_ptr<FieldChangesSolveWorker> m_worker; // with a pool
    FieldChangesSearchStats m_lastStats;
};

} // namespace Client::Runtime
