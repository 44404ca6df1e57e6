#pragma once

#include <span>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/FieldCellsMap.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// A set of board cells as positions in the board's cell order, kept in that order.
using TargetCellIndices = std::vector<int>;

// One pepper-bomb target filter.
// - Execute keeps the cells of `cells` (positions into `board`) that pass, in input order;
//   the input is never changed.
// - `center` is the launching pepper-bomb cell.
class IGetTargetCellsCommand {
public:
    virtual ~IGetTargetCellsCommand() = default;
    virtual TargetCellIndices Execute(const FieldCellsMap& board, std::span<const int> cells,
                                      FieldCoordinates center) const = 0;
};

} // namespace Client::Runtime
