/*
 * Picks the cells a revive empties, first by how well they match the hand and then at random.
 * Execute weighs the hand's colours and the board's cells, Score joins the two into one value per
 * slot and cell, and GetCalculatedCell takes the best cell still allowed. Both kinds of pick go
 * into the same record, so the random step knows what is already taken and how much of the plain
 * quota is used.
 */
#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetReviveCellCoordinatesCommand.h"

#include <algorithm>

#include "game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceCells.h"

namespace Client::Runtime {

GetReviveCellCoordinatesCommand::GetReviveCellCoordinatesCommand(
    std::shared_ptr<CurrentFieldModeState> currentFieldModeState,
    std::shared_ptr<CalculateBankFitnessCommand> bankFitness, std::shared_ptr<CalculateFieldFitnessCommand> fieldFitness)
    : m_currentFieldModeState(std::move(currentFieldModeState)),
      m_bankFitness(std::move(bankFitness)),
      m_fieldFitness(std::move(fieldFitness)) {}

std::vector<BankCellScore> GetReviveCellCoordinatesCommand::Score(
    const OrderedMap<int, ColorWeights>& bankWeights, const OrderedMap<FieldCoordinates, ColorWeights>& cellsFitness) {
    std::vector<BankCellScore> scores;
    for (const auto& [slot, weights] : bankWeights) {
        // A slot without weights would give every cell a score of 0, which still counts as a
        // candidate, so it is left out.
        if (weights.empty()) continue;
        for (const auto& [cell, fitness] : cellsFitness) {
            float score = 0.0f;
            // Sums fitness times weight over the colours both sides share. With weights red 2 and
            // blue 1, a cell with red 3 and green 5 scores 3 x 2 = 6; green adds nothing.
            for (const auto& [colour, value] : fitness)
                if (const float* weight = weights.Find(colour)) score += value * *weight;
            scores.push_back(BankCellScore{slot, cell, score});
        }
    }
    return scores;
}

std::optional<FieldCoordinates> GetReviveCellCoordinatesCommand::GetCalculatedCell(
    const std::vector<BankCellScore>& bankAndCellFitnessData, const std::vector<FieldCoordinates>& cellsList,
    const std::vector<FieldCoordinates>& cellsWithCollectibles) {
    const auto contains = [](const std::vector<FieldCoordinates>& list, const FieldCoordinates& cell) {
        return std::find(list.begin(), list.end(), cell) != list.end();
    };
    std::optional<FieldCoordinates> best;
    float bestScore = -1.0f;
    for (const BankCellScore& pair : bankAndCellFitnessData) {
        // Only a strictly higher score wins, so the earliest pair keeps a tie. Starting at -1 lets
        // a score of 0 through.
        if (!(pair.Score > bestScore)) continue;
        // Excluded cells leave the best score untouched. With A 4, B 6 and C 5, and B already
        // picked, the result is C.
        if (contains(cellsList, pair.Cell) || contains(cellsWithCollectibles, pair.Cell)) continue;
        best = pair.Cell;
        bestScore = pair.Score;
    }
    return best;
}

std::vector<FieldCoordinates> GetReviveCellCoordinatesCommand::Execute(const Input& input) {
    using namespace SecondChanceCells;
    const std::shared_ptr<const ReadonlyFieldModel> board = m_currentFieldModeState->Value();
    if (!board) return {};

    const OrderedMap<int, ColorWeights> bankWeights = m_bankFitness->Execute(input.BankColors);
    const FieldFitnessData fitness = m_fieldFitness->Execute({board, /*AllowNotEmptyCells=*/true,
                                                              /*AllowRVLockedCells=*/false});
    const std::vector<BankCellScore> scores = Score(bankWeights, fitness.CellsFitnessByColor);

    std::vector<FieldCoordinates> collectibles;
    for (const auto& [at, cell] : board->FieldCells())
        if (IsCollectibleCell(cell)) collectibles.push_back(at);

    const Stacks stacks = FindStacks(*board);
    const Quota quota = ComputeQuota(input.CellsToCleanAmount, static_cast<int>(stacks.Plain.size()));
    Picks picks;
    for (int i = 0; i < input.CellsToCleanAmount - input.RandomCellsCount; ++i) {
        // Calculated picks draw on the plain quota; once it is used up, the remaining places go to
        // the random picks.
        if (i >= quota.Plain) continue;
        // With no pair above -1 (negative weights only) this pick offers nothing and
        // leaves its place to the random picks.
        if (const std::optional<FieldCoordinates> cell = GetCalculatedCell(scores, picks.Cells, collectibles)) {
            picks.Cells.push_back(*cell);
            ++picks.Plain;
        }
    }
    // Asks for whatever is still missing, not for RandomCellsCount: of 2 cells, one calculated
    // pick leaves 1, and none leaves 2.
    AddRandomPicks(input.CellsToCleanAmount - static_cast<int>(picks.Cells.size()), stacks, quota, picks);
    return std::move(picks.Cells);
}

} // namespace Client::Runtime
