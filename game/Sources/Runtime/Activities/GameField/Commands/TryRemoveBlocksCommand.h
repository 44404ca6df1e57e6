#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChanges.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

// One removal pass outside a turn: in the board's order, every top run of at least
// the level's block size is removed from the given board and its cell added to
// ChangedCellsState (once). Neighbours are not hit. Returns the removals made, or
// none when nothing was removed.
class TryRemoveBlocksCommand final
    : public Commands::ICommand<FieldModel&, std::optional<std::vector<FieldChanges::BlockRemove>>> {
public:
    TryRemoveBlocksCommand(std::shared_ptr<const LevelConfiguration> level, std::shared_ptr<ChangedCellsState> changedCells);

    std::optional<std::vector<FieldChanges::BlockRemove>> Execute(FieldModel& board) override;

    // The same pass on plain values.
    static std::optional<std::vector<FieldChanges::BlockRemove>> RemoveBlocks(FieldModel& board, int blockSize,
                                                                              std::vector<FieldCoordinates>& changedCells);

private:
    std::shared_ptr<const LevelConfiguration> m_level;
    std::shared_ptr<ChangedCellsState> m_changedCells;
};

} // namespace Client::Runtime
