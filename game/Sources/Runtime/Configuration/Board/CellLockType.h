#pragma once

#include "engine/Core/Enum.h"

namespace Client::Runtime {

// What keeps a board cell closed; None once it is open.
HEX_ENUM(CellLockType, int,
         (None, 0), (Score, 1), (ScorePercent, 2), (ScoreTable, 3), (Moves, 4), (RV, 5), (WoodPlanks, 6),
         (ChickenNest, 7), (PepperBombs, 8), (ChickenNestBrown, 9));

} // namespace Client::Runtime
