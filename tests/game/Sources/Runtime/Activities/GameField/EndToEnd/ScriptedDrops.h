#pragma once

#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ScriptedStackDrag.h"

namespace Client::Runtime::Testing::ScriptedDrops {

// Drags the first hand slot that holds chips onto the first open cell (no lock, no chips) in
// the board's order, through scripted pointer input; false when there is no such slot or
// cell, or the handler picked nothing up. The turn it starts plays on the following frames.
inline bool DropOnFreeCell(GameFieldPlay& play, GameFieldBoard& board, ScriptedStackDrag& drag) {
    int slot = -1;
    for (std::size_t i = 0; i < play.Slots.size() && slot < 0; ++i)
        if (play.Slots[i]->ChipsStackView()->ChipsCount() > 0) slot = static_cast<int>(i);
    if (slot < 0) return false;
    for (const auto& [coordinates, cell] : board.fieldView->FieldCells())
        if (cell->LockType() == CellLockType::None && cell->ChipsStackView()->ChipsCount() == 0) return drag.Drop(slot, coordinates);
    return false;
}

} // namespace Client::Runtime::Testing::ScriptedDrops
