#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/CalculateFieldFitnessCommand.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// How well the stack of one hand slot suits one board cell.
struct BankCellScore {
    int Slot = 0;
    FieldCoordinates Cell;
    float Score = 0.0f;
};

// The cells a revive empties: first the cells that best suit the hand (while plain stacks
// are left for them), then random plain stacks, then random gem stacks.
class GetReviveCellCoordinatesCommand {
public:
    struct Input {
        std::vector<ChipArray> BankColors; // one entry per hand slot, chips bottom first
        int CellsToCleanAmount = 2;
        int RandomCellsCount = 1;
    };

    GetReviveCellCoordinatesCommand(std::shared_ptr<CurrentFieldModeState> currentFieldModeState,
                                    std::shared_ptr<CalculateBankFitnessCommand> bankFitness,
                                    std::shared_ptr<CalculateFieldFitnessCommand> fieldFitness);
    virtual ~GetReviveCellCoordinatesCommand() = default;

    // The cells in the order picked, without repeats.
    virtual std::vector<FieldCoordinates> Execute(const Input& input);

    // The cell of the pair with the highest score strictly above -1, skipping cells already
    // chosen and collectible cells; the first pair met wins a tie. None when no pair qualifies.
    static std::optional<FieldCoordinates> GetCalculatedCell(const std::vector<BankCellScore>& bankAndCellFitnessData,
                                                             const std::vector<FieldCoordinates>& cellsList,
                                                             const std::vector<FieldCoordinates>& cellsWithCollectibles);

    // The scores of every slot with colour weights against every scored cell, slot order
    // then cell order: the sum over shared colours of cell fitness times slot weight.
    static std::vector<BankCellScore> Score(const OrderedMap<int, ColorWeights>& bankWeights,
                                            const OrderedMap<FieldCoordinates, ColorWeights>& cellsFitness);

private:
    std::shared_ptr<CurrentFieldModeState> m_currentFieldModeState;
    std::shared_ptr<CalculateBankFitnessCommand> m_bankFitness;
    std::shared_ptr<CalculateFieldFitnessCommand> m_fieldFitness;
};

} // namespace Client::Runtime
