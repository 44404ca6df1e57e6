/*
 * Picks a play-on's cells purely at random from the current board, using the stack search, quota
 * and random picking of SecondChanceCells.
 */
#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetPlayOnCellCoordinatesCommand.h"

#include "game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceCells.h"

namespace Client::Runtime {

GetPlayOnCellCoordinatesCommand::GetPlayOnCellCoordinatesCommand(
    std::shared_ptr<CurrentFieldModeState> currentFieldModeState)
    : m_currentFieldModeState(std::move(currentFieldModeState)) {}

std::vector<FieldCoordinates> GetPlayOnCellCoordinatesCommand::Execute(const Input& input) {
    using namespace SecondChanceCells;
    const std::shared_ptr<ReadonlyFieldModel> board = m_currentFieldModeState->Value();
    // The state object must be set; only its value may be null, and then no cell is returned.
    if (!board) return {};
    const Stacks stacks = FindStacks(*board);
    const Quota quota = ComputeQuota(input.CellsToCleanAmount, static_cast<int>(stacks.Plain.size()));
    Picks picks;
    // The picks start empty, so the whole amount is left to chance, within the quota.
    AddRandomPicks(input.CellsToCleanAmount, stacks, quota, picks);
    return std::move(picks.Cells);
}

} // namespace Client::Runtime
