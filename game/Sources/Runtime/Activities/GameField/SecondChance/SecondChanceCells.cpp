/*
 * Splits the board's unlocked stacks into plain and gem lists, shares the number of cells to empty
 * between the two, and fills that share with random draws. The Picks passed in carry the state: a
 * caller that adds cells of its own must also raise the matching counter, or the random part will
 * draw too many.
 */
#include "game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceCells.h"

#include <algorithm>

#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"

namespace Client::Runtime::SecondChanceCells {

namespace {

bool AnyChip(const CellModel& cell, bool (*test)(Chip) noexcept) {
    return std::any_of(cell.Chips.begin(), cell.Chips.end(), test);
}

// One uniform draw among the cells of `from` not chosen yet; nothing when none is left.
void DrawOne(const std::vector<FieldCoordinates>& from, Picks& picks, std::vector<FieldCoordinates>& scratch) {
    scratch.clear();
    for (const FieldCoordinates& cell : from)
        if (!picks.Contains(cell)) scratch.push_back(cell);
    // Without this exit the index below would point into an empty list.
    if (scratch.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(scratch.size()));
    picks.Cells.push_back(scratch[static_cast<std::size_t>(index)]);
}

} // namespace

bool IsPlainStack(const CellModel& cell) {
    return !cell.Chips.empty() && !cell.CellLocked() && !AnyChip(cell, &ChipConstants::IsSpecial);
}

bool IsGemStack(const CellModel& cell) {
    return !cell.Chips.empty() && !cell.CellLocked() && !AnyChip(cell, &ChipConstants::IsSleepingTile) &&
           AnyChip(cell, &ChipConstants::IsGem);
}

bool IsCollectibleCell(const CellModel& cell) { return AnyChip(cell, &ChipConstants::IsSpecial); }

Stacks FindStacks(const ReadonlyFieldModel& board) {
    Stacks stacks;
    for (const auto& [at, cell] : board.FieldCells()) {
        // The plain test comes first, so no cell can land in both lists.
        if (IsPlainStack(cell))
            stacks.Plain.push_back(at);
        else if (IsGemStack(cell))
            stacks.Gem.push_back(at);
    }
    return stacks;
}

Quota ComputeQuota(int cellsToClean, int plainStacks) {
    Quota quota;
    // With 3 cells to clean and 2 plain stacks the steps give Plain 1, Plain 2, then Gem 1. The
    // gem share is not capped by the gem stacks on the board.
    for (int i = 0; i < cellsToClean; ++i) {
        if (plainStacks > quota.Plain)
            ++quota.Plain;
        else
            ++quota.Gem;
    }
    return quota;
}

bool Picks::Contains(const FieldCoordinates& cell) const {
    return std::find(Cells.begin(), Cells.end(), cell) != Cells.end();
}

void AddRandomPicks(int count, const Stacks& stacks, const Quota& quota, Picks& picks) {
    std::vector<FieldCoordinates> scratch;
    for (int i = 0; i < count; ++i) {
        if (picks.Plain < quota.Plain) {
            DrawOne(stacks.Plain, picks, scratch);
            // Counting an empty draw too lets the next rounds move on to gems.
            ++picks.Plain;
        } else if (picks.Gem < quota.Gem) {
            DrawOne(stacks.Gem, picks, scratch);
            ++picks.Gem;
        }
    }
}

} // namespace Client::Runtime::SecondChanceCells
