/*
 * Changes the stacks and blockers of single cells and rebuilds whole boards from another model or
 * from the views. Chips are stored bottom first, so the top chip is the last element; adding,
 * removing and the fill from the views all rest on that order.
 */
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"

namespace Client::Runtime {

void FieldModel::CopyFromAnotherFieldModel(const ReadonlyFieldModel& source) {
    // Copying a model onto itself has to stop here, since the Clear below would empty the source
    // as well.
    if (&source == this) return;
    m_fieldCellsDictionary.Clear();
    m_fieldCellsDictionary.Reserve(source.FieldCells().size());
    for (const auto& [coordinates, cell] : source.FieldCells()) m_fieldCellsDictionary.Add(coordinates, cell);
}

void FieldModel::AddChipsOnTop(const FieldCoordinates& c, std::span<const Chip> chips) {
    CellModel& cell = m_fieldCellsDictionary.At(c);
    // The new stack is complete before the old one is replaced, so chips may even be a span over
    // this same cell's stack.
    ChipArray stack;
    stack.reserve(cell.Chips.size() + chips.size());
    stack.insert(stack.end(), cell.Chips.begin(), cell.Chips.end());
    stack.insert(stack.end(), chips.begin(), chips.end());
    cell.Chips = std::move(stack);
}

ChipArray FieldModel::RemoveChipsFromTop(const FieldCoordinates& c, int count) {
    CellModel& cell = m_fieldCellsDictionary.At(c);
    if (count < 0) throw Engine::ArgumentOutOfRangeError(fmt::format("Can't remove {} chips from a stack.", count));
    // The sign check must come first: cast to size_t, a negative count would turn into a huge
    // number and be reported as a short stack.
    if (static_cast<std::size_t>(count) > cell.Chips.size())
        throw Engine::InvalidOperationError(fmt::format("Can't remove {} chips from the stack on the cell {}. Stack has {} chips",
                                                        count, c.ToString(), cell.Chips.size()));
    // With A, B, C, D bottom first and count 3, this returns D, C, B and the cell keeps A. Count 0
    // returns an empty array.
    ChipArray removed(cell.Chips.rbegin(), cell.Chips.rbegin() + count);
    cell.Chips = ChipArray(cell.Chips.begin(), cell.Chips.end() - count);
    return removed;
}

namespace {
// Minus one, staying at the int minimum instead of overflowing.
void Decrement(int& count) {
    if (count != std::numeric_limits<int>::min()) --count;
}
} // namespace

void FieldModel::RemoveWoodPlank(const FieldCoordinates& c) { Decrement(m_fieldCellsDictionary.At(c).WoodPlanks); }

void FieldModel::RemovePepperBomb(const FieldCoordinates& c) { Decrement(m_fieldCellsDictionary.At(c).PepperBombs); }

void FieldModel::FillFromFieldView(const GameFieldView& fieldView) {
    m_fieldCellsDictionary.Clear();
    m_fieldCellsDictionary.Reserve(fieldView.FieldCells().size());
    ChipArray topFirst; // reused, so each cell's stack is one allocation
    for (const auto& [coordinates, view] : fieldView.FieldCells()) {
        CellModel cell;
        const ChipsStackView& stack = *view->ChipsStackView();
        topFirst.clear();
        for (const Engine::Ref<ChipView>& chip : stack.Chips()) topFirst.push_back(chip->ChipColor());
        // The view lists chips top first and the model bottom first, so C, B, A is stored as A, B,
        // C.
        cell.Chips.assign(topFirst.rbegin(), topFirst.rend());
        const CellLockType lock = view->LockType();
        // An unlocked cell keeps CellModel's own initial values for both targets.
        if (lock != CellLockType::None) {
            cell.ScoreToUnlock = view->ScoreToUnlockCell();
            cell.MovesToUnlock = view->MovesToUnlockCell();
        }
        cell.WoodPlanks = view->WoodPlanks();
        cell.InitWoodPlanks = view->InitWoodPlanks();
        cell.PepperBombs = view->PepperBombsView() ? view->PepperBombsView()->Current()->Value() : 0;
        cell.CellHardLocked = stack.IsDragged();
        // The three flags come from one lock value, so at most one of them is true.
        cell.CellLockedByRv = lock == CellLockType::RV;
        cell.CellLockedByChicken = lock == CellLockType::ChickenNest;
        cell.CellLockedByChickenBrown = lock == CellLockType::ChickenNestBrown;
        m_fieldCellsDictionary.Add(coordinates, std::move(cell));
    }
}

} // namespace Client::Runtime
