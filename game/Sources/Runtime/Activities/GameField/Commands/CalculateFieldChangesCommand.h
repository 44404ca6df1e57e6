#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChanges.h"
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
class CalculateFieldChangesCommand final
    : public Commands::ICommand<FieldModel, std::shared_ptr<FieldChangesResult>> {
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

    // ArgumentNullError when any of them is missing.
    CalculateFieldChangesCommand(std::shared_ptr<const LevelConfiguration> level,
                                 std::shared_ptr<const GameConfiguration> configuration, States states,
                                 LevelCounters counters);

    std::shared_ptr<Result> Execute(FieldModel board) override;

    // Counts of the last search (calls, finished results, abandoned branches).
    const FieldChangesSearchStats& LastSearchStats() const noexcept { return m_lastStats; }

private:
    std::shared_ptr<const LevelConfiguration> m_level;
    std::shared_ptr<const GameConfiguration> m_configuration;
    States m_states;
    LevelCounters m_counters;
    bool m_firstMerge = true;
    FieldChangesSolver m_solver;
    FieldChangesSearchStats m_lastStats;
};

} // namespace Client::Runtime
