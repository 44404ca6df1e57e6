/*
 * Filters a list of candidate cells down to those a rule accepts. Candidates and results are
 * indices into the board, so the output of one command can be the input of the next. Two Execute
 * methods do the work: one keeps each cell that passes a yes-or-no Keeps, the other keeps the
 * cells whose Measure equals the least or greatest found. The small overrides below supply only
 * the rule. Both start with the same guard, which can empty the result before a rule is asked.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsCommands.h"

#include <algorithm>

#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsExtension.h"

namespace Client::Runtime {

namespace {

// The Stack family needs at least one candidate with chips. A Stack rule of "at most 2 chips"
// therefore returns nothing when all candidates are empty, yet keeps the empty ones too as soon as
// one candidate holds a chip.
bool GuardPasses(TargetCellsFamily family, const FieldCellsMap& board, std::span<const int> cells) {
    if (cells.empty()) return false;
    if (family != TargetCellsFamily::Stack) return true;
    return std::any_of(cells.begin(), cells.end(),
                       [&](int i) { return !board[static_cast<std::size_t>(i)].second.Chips.empty(); });
}

int ChipCount(const CellModel& cell) { return static_cast<int>(cell.Chips.size()); }
int BlockCount(const CellModel& cell) { return GameFieldHelpers::GetBlockCount(cell.Chips); }
bool AnyChip(const CellModel& cell, bool (*test)(Chip)) { return std::any_of(cell.Chips.begin(), cell.Chips.end(), test); }
bool HasSpecial(const CellModel& cell) { return AnyChip(cell, [](Chip c) { return ChipConstants::IsSpecial(c); }); }
int Distance(FieldCoordinates at, FieldCoordinates center) { return GetTargetCellsExtension::GetDistance(at, center); }

} // namespace

// Results keep the order of the candidates, and an index given twice is tested and returned twice.
// Each index must be a position in the board.
TargetCellIndices CellTestTargetCellsCommand::Execute(const FieldCellsMap& board, std::span<const int> cells,
                                                      FieldCoordinates center) const {
    TargetCellIndices kept;
    if (!GuardPasses(m_family, board, cells)) return kept;
    kept.reserve(cells.size());
    for (int i : cells) {
        const auto& [at, cell] = board[static_cast<std::size_t>(i)];
        if (Keeps(cell, at, center)) kept.push_back(i);
    }
    return kept;
}

// Two passes, because the extreme is known only after all candidates have been measured; the
// second then gathers ties. With the greatest wanted, measures 5, 2, 5 keep the first and third
// cell.
TargetCellIndices ExtremeTargetCellsCommand::Execute(const FieldCellsMap& board, std::span<const int> cells,
                                                     FieldCoordinates center) const {
    TargetCellIndices kept;
    if (!GuardPasses(m_family, board, cells)) return kept;
    bool found = false;
    int extreme = 0;
    for (int i : cells) {
        const auto& [at, cell] = board[static_cast<std::size_t>(i)];
        if (!Counts(cell)) continue;
        const int m = Measure(cell, at, center);
        // The first counted cell sets the extreme whatever its value. Otherwise the starting 0
        // would win a search for the least: 4 and 6 must give 4.
        if (!found || (m_greatest ? m > extreme : m < extreme)) extreme = m;
        found = true;
    }
    // With nothing counted, extreme is still its starting 0 and would match cells that measure 0,
    // so the search ends here.
    if (!found) return kept;
    for (int i : cells) {
        const auto& [at, cell] = board[static_cast<std::size_t>(i)];
        if (Measure(cell, at, center) == extreme) kept.push_back(i);
    }
    return kept;
}

// A locked cell counts as occupied even without chips. The next rule is the exact opposite, so a
// cell passes one or the other.
bool GetTileCellsCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return !cell.Chips.empty() || cell.CellLocked();
}
bool GetTileEmptyCellsCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return cell.Chips.empty() && !cell.CellLocked();
}
bool GetTileSystemCellsCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return cell.CellLocked();
}
// Looks at the cell's separate lock fields, not at a single lock type, so a cell with several of
// them set matches several types. The three score types share one field and cannot be told apart
// here.
bool GetTileSystemCellsByTypeCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    switch (m_cellLockType) {
    case CellLockType::None: return !cell.CellLocked();
    case CellLockType::Score:
    case CellLockType::ScorePercent:
    case CellLockType::ScoreTable: return cell.ScoreToUnlock > 0;
    case CellLockType::Moves: return cell.MovesToUnlock > 0;
    case CellLockType::RV: return cell.CellLockedByRv;
    case CellLockType::WoodPlanks: return cell.WoodPlanks > 0;
    // Matches either nest, while the brown type below matches the brown one alone.
    case CellLockType::ChickenNest: return cell.CellLockedByChicken || cell.CellLockedByChickenBrown;
    case CellLockType::ChickenNestBrown: return cell.CellLockedByChickenBrown;
    case CellLockType::PepperBombs: return cell.PepperBombs > 0;
    }
    return false;
}
bool GetStackCellsCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return !cell.Chips.empty();
}
bool GetStackSystemCellsCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return HasSpecial(cell) || cell.CellLocked();
}
// The names must match exactly; an unknown one keeps nothing. The first four names need an
// unlocked cell, while the last three read a lock field and ignore the chips.
bool GetStackSystemCellsByTypeCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    const bool locked = cell.CellLocked();
    if (m_stackType == "None") return !locked && !cell.Chips.empty() && !HasSpecial(cell);
    // Keeps a cell whose gem is not the last chip in its list: gem, ordinary passes; ordinary, gem
    // does not. Reading back() is sound because AnyChip has already found a chip. Coins and
    // sleeping tiles below count at any position.
    if (m_stackType == "Gems")
        return !locked && AnyChip(cell, [](Chip c) { return ChipConstants::IsGem(c); }) &&
               !ChipConstants::IsGem(cell.Chips.back());
    if (m_stackType == "Coins") return !locked && AnyChip(cell, [](Chip c) { return c == ChipConstants::CoinChipId; });
    if (m_stackType == "Sleep") return !locked && AnyChip(cell, [](Chip c) { return ChipConstants::IsSleepingTile(c); });
    if (m_stackType == "LockRV") return cell.CellLockedByRv;
    if (m_stackType == "Score") return cell.ScoreToUnlock > 0;
    if (m_stackType == "Moves") return cell.MovesToUnlock > 0;
    return false;
}
// An empty cell has 0 chips, so it can pass this rule and the two after it if the limits allow 0.
bool GetStackChipsCellsCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return ChipCount(cell) == m_chipsNumber;
}
bool GetStackChipsMinCellsByAmountCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return ChipCount(cell) >= m_minChips;
}
bool GetStackChipsMaxCellsByAmountCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return ChipCount(cell) <= m_maxChips;
}
bool GetStackBlocksCellsByAmountCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return BlockCount(cell) == m_blocksNumber;
}
bool GetStackBlocksMinCellsByAmountCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return BlockCount(cell) >= m_minBlocks;
}
bool GetStackBlocksMaxCellsByAmountCommand::Keeps(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return BlockCount(cell) <= m_maxBlocks;
}
// The three range rules differ only in the comparison. With m_range 2, this one keeps distance 2,
// the next 0 to 2, and the last 2 and above.
bool GetCellsInRangeCommand::Keeps(const CellModel&, FieldCoordinates at, FieldCoordinates center) const {
    return Distance(at, center) == m_range;
}
bool GetCellsInMaxRangeByNumberCommand::Keeps(const CellModel&, FieldCoordinates at, FieldCoordinates center) const {
    return Distance(at, center) <= m_range;
}
bool GetCellsInMinRangeByNumberCommand::Keeps(const CellModel&, FieldCoordinates at, FieldCoordinates center) const {
    return Distance(center, at) >= m_range;
}

// The least and greatest variants measure alike; m_greatest in Execute decides which end wins. The
// block and distance pairs below work the same way.
int GetStackChipsMinCellsCommand::Measure(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return ChipCount(cell);
}
int GetStackChipsMaxCellsCommand::Measure(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return ChipCount(cell);
}
int GetStackBlocksMinCellsCommand::Measure(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return BlockCount(cell);
}
int GetStackBlocksMaxCellsCommand::Measure(const CellModel& cell, FieldCoordinates, FieldCoordinates) const {
    return BlockCount(cell);
}
int GetCellsInMinRangeCommand::Measure(const CellModel&, FieldCoordinates at, FieldCoordinates center) const {
    return Distance(at, center);
}
int GetCellsInMaxRangeCommand::Measure(const CellModel&, FieldCoordinates at, FieldCoordinates center) const {
    return Distance(at, center);
}

} // namespace Client::Runtime
