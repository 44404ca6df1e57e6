#pragma once

#include <string>

#include "game/Sources/Runtime/Activities/GameField/PepperBomb/IGetTargetCellsCommand.h"
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"

// The pepper-bomb target filters. Each family has one guard, checked first:
// - Tile: an empty input keeps nothing;
// - Stack: an empty input, or one in which no cell holds a chip, keeps nothing;
// - Range: no guard (an empty input still keeps nothing).
// A filter that names an extreme takes it over its whole input, then keeps the cells equal
// to it (ties all kept). The range filters measure from the cell to the launcher, except
// "RangeMin" with a number, which measures from the launcher to the cell.
namespace Client::Runtime {

enum class TargetCellsFamily { Tile, Stack, Range };

// A filter that keeps or drops each cell on its own.
class CellTestTargetCellsCommand : public IGetTargetCellsCommand {
public:
    TargetCellIndices Execute(const FieldCellsMap& board, std::span<const int> cells,
                              FieldCoordinates center) const final;

protected:
    explicit CellTestTargetCellsCommand(TargetCellsFamily family) : m_family(family) {}
    virtual bool Keeps(const CellModel& cell, FieldCoordinates at, FieldCoordinates center) const = 0;

private:
    TargetCellsFamily m_family;
};

// A filter that keeps the cells whose measure equals the least or the greatest measure over
// its input; cells left out of the extreme (Counts false) can still match it.
class ExtremeTargetCellsCommand : public IGetTargetCellsCommand {
public:
    TargetCellIndices Execute(const FieldCellsMap& board, std::span<const int> cells,
                              FieldCoordinates center) const final;

protected:
    ExtremeTargetCellsCommand(TargetCellsFamily family, bool greatest) : m_family(family), m_greatest(greatest) {}
    virtual int Measure(const CellModel& cell, FieldCoordinates at, FieldCoordinates center) const = 0;
    virtual bool Counts(const CellModel&) const { return true; }

private:
    TargetCellsFamily m_family;
    bool m_greatest;
};

#define HEX_TARGET_CELLS_TEST(Name, Family)                                                            \
    class Name final : public CellTestTargetCellsCommand {                                             \
    public:                                                                                            \
        Name() : CellTestTargetCellsCommand(TargetCellsFamily::Family) {}                              \
                                                                                                       \
    protected:                                                                                         \
        bool Keeps(const CellModel& cell, FieldCoordinates at, FieldCoordinates center) const override; \
    };

#define HEX_TARGET_CELLS_TEST_WITH(Name, Family, Type, member)                                         \
    class Name final : public CellTestTargetCellsCommand {                                             \
    public:                                                                                            \
        explicit Name(Type value) : CellTestTargetCellsCommand(TargetCellsFamily::Family), member(std::move(value)) {} \
                                                                                                       \
    protected:                                                                                         \
        bool Keeps(const CellModel& cell, FieldCoordinates at, FieldCoordinates center) const override; \
                                                                                                       \
    private:                                                                                           \
        Type member;                                                                                   \
    };

#define HEX_TARGET_CELLS_EXTREME(Name, Family, greatest, counts)                                       \
    class Name final : public ExtremeTargetCellsCommand {                                              \
    public:                                                                                            \
        Name() : ExtremeTargetCellsCommand(TargetCellsFamily::Family, greatest) {}                     \
                                                                                                       \
    protected:                                                                                         \
        int Measure(const CellModel& cell, FieldCoordinates at, FieldCoordinates center) const override; \
        counts                                                                                         \
    };

// "Tile": the stack is not empty, or the cell is locked.
HEX_TARGET_CELLS_TEST(GetTileCellsCommand, Tile)
// "TileEmpty": an empty stack on an unlocked cell.
HEX_TARGET_CELLS_TEST(GetTileEmptyCellsCommand, Tile)
// "TileSystem": the cell is locked.
HEX_TARGET_CELLS_TEST(GetTileSystemCellsCommand, Tile)
// "TileSystem" with a lock type (a value of no member keeps nothing).
HEX_TARGET_CELLS_TEST_WITH(GetTileSystemCellsByTypeCommand, Tile, CellLockType, m_cellLockType)
// "Stack": the stack is not empty.
HEX_TARGET_CELLS_TEST(GetStackCellsCommand, Stack)
// "StackSystem": a special chip in the stack, or a locked cell.
HEX_TARGET_CELLS_TEST(GetStackSystemCellsCommand, Stack)
// "StackSystem" with a stack type: None, Gems, Coins, Sleep, LockRV, Score, Moves; other
// text keeps nothing.
HEX_TARGET_CELLS_TEST_WITH(GetStackSystemCellsByTypeCommand, Stack, std::string, m_stackType)
// "StackChips" n: exactly n chips.
HEX_TARGET_CELLS_TEST_WITH(GetStackChipsCellsCommand, Stack, int, m_chipsNumber)
// "StackChipsMin" n: at least n chips.
HEX_TARGET_CELLS_TEST_WITH(GetStackChipsMinCellsByAmountCommand, Stack, int, m_minChips)
// "StackChipsMax" n: at most n chips, empty cells included.
HEX_TARGET_CELLS_TEST_WITH(GetStackChipsMaxCellsByAmountCommand, Stack, int, m_maxChips)
// "StackBlocks" n: exactly n blocks.
HEX_TARGET_CELLS_TEST_WITH(GetStackBlocksCellsByAmountCommand, Stack, int, m_blocksNumber)
// "StackBlocksMin" n: at least n blocks.
HEX_TARGET_CELLS_TEST_WITH(GetStackBlocksMinCellsByAmountCommand, Stack, int, m_minBlocks)
// "StackBlocksMax" n: at most n blocks, empty cells (0 blocks) included.
HEX_TARGET_CELLS_TEST_WITH(GetStackBlocksMaxCellsByAmountCommand, Stack, int, m_maxBlocks)
// "Range" n: distance from the cell to the launcher is n.
HEX_TARGET_CELLS_TEST_WITH(GetCellsInRangeCommand, Range, int, m_range)
// "RangeMax" n: distance from the cell to the launcher is at most n.
HEX_TARGET_CELLS_TEST_WITH(GetCellsInMaxRangeByNumberCommand, Range, int, m_range)
// "RangeMin" n: distance from the launcher to the cell is at least n.
HEX_TARGET_CELLS_TEST_WITH(GetCellsInMinRangeByNumberCommand, Range, int, m_range)

#define HEX_TARGET_CELLS_NON_EMPTY_ONLY bool Counts(const CellModel& cell) const override { return !cell.Chips.empty(); }
// "StackChipsMin": the fewest chips among the non-empty stacks.
HEX_TARGET_CELLS_EXTREME(GetStackChipsMinCellsCommand, Stack, false, HEX_TARGET_CELLS_NON_EMPTY_ONLY)
// "StackChipsMax": the most chips among the non-empty stacks.
HEX_TARGET_CELLS_EXTREME(GetStackChipsMaxCellsCommand, Stack, true, HEX_TARGET_CELLS_NON_EMPTY_ONLY)
// "StackBlocksMin": the fewest blocks over every input cell, empty ones included.
HEX_TARGET_CELLS_EXTREME(GetStackBlocksMinCellsCommand, Stack, false, )
// "StackBlocksMax": the most blocks over every input cell.
HEX_TARGET_CELLS_EXTREME(GetStackBlocksMaxCellsCommand, Stack, true, )
// "RangeMin": the least distance from the cell to the launcher.
HEX_TARGET_CELLS_EXTREME(GetCellsInMinRangeCommand, Range, false, )
// "RangeMax": the greatest distance from the cell to the launcher.
HEX_TARGET_CELLS_EXTREME(GetCellsInMaxRangeCommand, Range, true, )

#undef HEX_TARGET_CELLS_NON_EMPTY_ONLY
#undef HEX_TARGET_CELLS_EXTREME
#undef HEX_TARGET_CELLS_TEST_WITH
#undef HEX_TARGET_CELLS_TEST

} // namespace Client::Runtime
