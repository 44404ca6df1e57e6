#pragma once

#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"

namespace Client::Runtime::LevelBoardChecks {

// Board and target tests shared by the danger, win, loss and focus checks. None allocates.

// Every cell whose lock is None holds at least one chip; a board without such cells is full.
bool BoardIsFull(const GameFieldView& field);
// Cells whose lock is None and whose stack holds no chips.
int FreeCells(const GameFieldView& field);
// Every one of the nine counters is at least its target (a target of 0 is always met; no
// level: met). A counter that is not bound counts as 0.
bool AllTargetsMet(const FieldChangesPlaybackStates& counters, const OverrideLevelConfiguration* level);
// Some counter is below its target.
inline bool AnyTargetOpen(const FieldChangesPlaybackStates& counters, const OverrideLevelConfiguration* level) {
    return !AllTargetsMet(counters, level);
}

} // namespace Client::Runtime::LevelBoardChecks
