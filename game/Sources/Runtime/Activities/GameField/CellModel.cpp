/*
 * Fills a cell's content in one call and writes it as one line of text, with the derived lock
 * states beside the stored fields.
 */
#include "game/Sources/Runtime/Activities/GameField/CellModel.h"

#include <utility>

#include <fmt/format.h>

#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {

namespace {
const char* Text(bool value) { return value ? "True" : "False"; }
} // namespace

// Several neighbouring parameters share a type, so swapped arguments still compile; cellLockedByRv
// stands last, apart from the other lock flags.
CellModel::CellModel(int movesToUnlock, int scoreToUnlock, bool cellHardLocked, bool cellLockedByChicken,
                     bool cellLockedByChickenBrown, int woodPlanks, int initWoodPlanks, int pepperBombs,
                     ChipArray chips, bool cellLockedByRv)
    : MovesToUnlock(movesToUnlock), ScoreToUnlock(scoreToUnlock), CellHardLocked(cellHardLocked),
      CellLockedByChicken(cellLockedByChicken), CellLockedByChickenBrown(cellLockedByChickenBrown),
      WoodPlanks(woodPlanks), InitWoodPlanks(initWoodPlanks), PepperBombs(pepperBombs), Chips(std::move(chips)),
      CellLockedByRv(cellLockedByRv) {}

std::string CellModel::ToString() const {
    // The two derived locks are computed as the text is made. A cell with CellLockedByRv alone
    // prints CellLockedByGame: False and CellLocked: True, while PepperBombs: 2 alone makes both
    // True.
    return fmt::format(
        "MovesToUnlock: {}, ScoreToUnlock: {}, CellHardLocked: {}, CellLockedByChicken: {}, "
        "CellLockedByChickenBrown: {}, WoodPlanks: {}, InitWoodPlanks: {}, PepperBombs: {}, CellLockedByRv: {}, "
        "CellLockedByGame: {}, CellLocked: {}, Chips: [{}]",
        MovesToUnlock, ScoreToUnlock, Text(CellHardLocked), Text(CellLockedByChicken), Text(CellLockedByChickenBrown),
        WoodPlanks, InitWoodPlanks, PepperBombs, Text(CellLockedByRv), Text(CellLockedByGame()), Text(CellLocked()),
        ChipText::ToUtf8(Chips));
}

} // namespace Client::Runtime
