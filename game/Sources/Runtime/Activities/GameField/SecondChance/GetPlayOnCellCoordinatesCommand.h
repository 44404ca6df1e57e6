#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// The cells a play-on empties: random plain stacks first, then random gem stacks for
// what the plain ones cannot fill. Fewer cells come back when the board has too few.
class GetPlayOnCellCoordinatesCommand {
public:
    struct Input {
        int CellsToCleanAmount = 4;
    };

    explicit GetPlayOnCellCoordinatesCommand(std::shared_ptr<CurrentFieldModeState> currentFieldModeState);
    virtual ~GetPlayOnCellCoordinatesCommand() = default;

    // The cells in the order picked, without repeats.
    virtual std::vector<FieldCoordinates> Execute(const Input& input);

private:
    std::shared_ptr<CurrentFieldModeState> m_currentFieldModeState;
};

} // namespace Client::Runtime
