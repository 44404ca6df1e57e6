/*
 * Answers board and target questions by reading live cells and counters, keeping no state. Both
 * board tests share one definition of a free cell, so the board is full exactly when FreeCells is
 * 0.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelBoardChecks.h"

namespace Client::Runtime::LevelBoardChecks {

namespace {

// A locked cell is never free, even with no chips on it.
bool IsFree(const CellView& cell) {
    return cell.LockType() == CellLockType::None && cell.ChipsStackView()->ChipsCount() == 0;
}

// An unbound counter reads as 0, so it meets a target of 0 (0 >= 0) but fails a target of 1.
template <typename P>
int ValueOf(const std::shared_ptr<P>& counter) {
    return counter ? counter->Value() : 0;
}

} // namespace

bool BoardIsFull(const GameFieldView& field) {
    for (const auto& [coordinates, cell] : field.FieldCells())
        if (IsFree(*cell)) return false;
    return true;
}

int FreeCells(const GameFieldView& field) {
    int free = 0;
    for (const auto& [coordinates, cell] : field.FieldCells()) free += IsFree(*cell) ? 1 : 0;
    return free;
}

bool AllTargetsMet(const FieldChangesPlaybackStates& s, const OverrideLevelConfiguration* l) {
    if (!l) return true;
    return ValueOf(s.Score) >= l->TargetScore() && ValueOf(s.Wood) >= l->TargetWoodPlanks() &&
           ValueOf(s.Eggs) >= l->TargetEggs() && ValueOf(s.EggsBrown) >= l->TargetEggsBrown() &&
           ValueOf(s.SleepingTiles) >= l->TargetSleepingTile() && ValueOf(s.Coins) >= l->TargetCoins() &&
           ValueOf(s.Gems) >= l->TargetGems() && ValueOf(s.HeartGems) >= l->TargetHeartGems() &&
           ValueOf(s.StarGems) >= l->TargetStarGems();
}

} // namespace Client::Runtime::LevelBoardChecks
