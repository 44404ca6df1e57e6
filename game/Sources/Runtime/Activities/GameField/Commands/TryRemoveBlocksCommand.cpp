/*
 * Runs one removal pass over a board and reports the touched cells to the shared
 * ChangedCellsState. Execute works on a vector copy of that state, and the static RemoveBlocks
 * reads the board cell by cell, shortens stacks in place and appends to the copy. Afterwards
 * Execute adds just the appended part to the state.
 */
#include "game/Sources/Runtime/Activities/GameField/Commands/TryRemoveBlocksCommand.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"

namespace Client::Runtime {

TryRemoveBlocksCommand::TryRemoveBlocksCommand(std::shared_ptr<const LevelConfiguration> level,
                                               std::shared_ptr<ChangedCellsState> changedCells)
    : m_level(std::move(level)), m_changedCells(std::move(changedCells)) {
    if (!m_level) throw Engine::ArgumentNullError("TryRemoveBlocksCommand needs its level (it is null).");
    if (!m_changedCells) throw Engine::ArgumentNullError("TryRemoveBlocksCommand needs its changedCells (it is null).");
}

std::optional<std::vector<FieldChanges::BlockRemove>> TryRemoveBlocksCommand::Execute(FieldModel& board) {
    int blockSize = m_level->MaxBlockSize();
    if (blockSize < 1) {
        Engine::Log::Warning("The level's block size {} is below 1; 1 is used", blockSize);
        blockSize = 1;
    }
    std::vector<FieldCoordinates> changed = m_changedCells->Value().ToVector();
    const std::size_t before = changed.size();
    auto removed = RemoveBlocks(board, blockSize, changed);
    // RemoveBlocks appends and leaves the earlier elements alone, so the new cells start at
    // before: with 3 recorded cells and 2 appended, indexes 3 and 4 are added.
    for (std::size_t i = before; i < changed.size(); ++i) m_changedCells->Add(changed[i]);
    return removed;
}

std::optional<std::vector<FieldChanges::BlockRemove>> TryRemoveBlocksCommand::RemoveBlocks(
    FieldModel& board, int blockSize, std::vector<FieldCoordinates>& changedCells) {
    std::optional<std::vector<FieldChanges::BlockRemove>> removed;
    // A removal shortens a stack but keeps its cell, emptied ones included, so the index and the
    // board's size hold during the loop.
    for (std::size_t i = 0; i < board.FieldCells().size(); ++i) {
        const auto& [coordinates, cell] = board.FieldCells()[i];
        if (cell.Chips.empty()) continue;
        const int run = GameFieldHelpers::GetBlockSizeForChip(cell.Chips, static_cast<int>(cell.Chips.size()) - 1);
        if (run < blockSize) continue;
        // The vector is made at the first removal, so a pass without one returns nullopt, not an
        // empty list.
        if (!removed) removed.emplace();
        const FieldCoordinates at = coordinates;
        removed->push_back({at, run});
        board.RemoveChipsFromTop(at, run);
        if (std::find(changedCells.begin(), changedCells.end(), at) == changedCells.end()) changedCells.push_back(at);
    }
    return removed;
}

} // namespace Client::Runtime
