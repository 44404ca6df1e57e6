#pragma once

#include <string>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"

namespace Client::Runtime {

// The content of one cell in the board model: its locks, blockers and stack.
struct CellModel {
    int MovesToUnlock = 0;
    int ScoreToUnlock = 0;
    bool CellHardLocked = false; // the cell's stack is being dragged
    bool CellLockedByChicken = false;
    bool CellLockedByChickenBrown = false;
    int WoodPlanks = 0;
    int InitWoodPlanks = 0;
    int PepperBombs = 0;
    ChipArray Chips; // bottom first; empty when the cell holds no chips
    bool CellLockedByRv = false;

    CellModel() = default;
    CellModel(int movesToUnlock, int scoreToUnlock, bool cellHardLocked, bool cellLockedByChicken,
              bool cellLockedByChickenBrown, int woodPlanks, int initWoodPlanks, int pepperBombs, ChipArray chips,
              bool cellLockedByRv);

    bool CellLockedByGame() const noexcept {
        return MovesToUnlock > 0 || ScoreToUnlock > 0 || WoodPlanks > 0 || CellHardLocked || PepperBombs > 0 ||
               CellLockedByChicken || CellLockedByChickenBrown;
    }
    bool CellLocked() const noexcept { return CellLockedByRv || CellLockedByGame(); }
    // An empty stack on a cell without any lock.
    bool IsFree() const noexcept { return Chips.empty() && !CellLocked(); }

    friend bool operator==(const CellModel&, const CellModel&) = default;

    // "MovesToUnlock: 0, ScoreToUnlock: 0, ... CellLocked: False, Chips: [aab]".
    std::string ToString() const;
};

} // namespace Client::Runtime
