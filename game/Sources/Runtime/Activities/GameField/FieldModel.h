#pragma once

#include <initializer_list>
#include <span>

#include "game/Sources/Runtime/Activities/GameField/ReadonlyFieldModel.h"

namespace Client::Runtime {

class GameFieldView;

// The board model with the operations that change it. Every operation on a cell
// that is not on the board raises KeyNotFoundError.
class FieldModel final : public ReadonlyFieldModel {
public:
    FieldModel() = default;
    explicit FieldModel(FieldCellsMap cells) : ReadonlyFieldModel(std::move(cells)) {}

    // Appends a cell to the board (building); DuplicateKeyError when it is there.
    void Add(const FieldCoordinates& c, CellModel cell) { m_fieldCellsDictionary.Add(c, std::move(cell)); }

    // Rebuilds the model from the board views, in the board view's order: each cell's chips
    // bottom first, its lock values while it is locked, planks, pepper bombs still on it,
    // the dragged flag and the rewarded-video and nest locks.
    void FillFromFieldView(const GameFieldView& fieldView);
    // Replaces this model's cells with copies of the source's, in the source's order.
    void CopyFromAnotherFieldModel(const ReadonlyFieldModel& source);

    // Puts the chips on the stack in the order given: the first lands on the old top.
    void AddChipsOnTop(const FieldCoordinates& c, std::span<const Chip> chips);
    void AddChipsOnTop(const FieldCoordinates& c, std::initializer_list<Chip> chips) {
        AddChipsOnTop(c, std::span<const Chip>(chips.begin(), chips.size()));
    }

    // Takes count chips off the top; returns them top chip first. InvalidOperationError
    // "Can't remove 3 chips from the stack on the cell 1, 2. Stack has 2 chips" when
    // the stack is shorter (the model is then unchanged).
    ChipArray RemoveChipsFromTop(const FieldCoordinates& c, int count);

    // One plank or bomb less; callers only call these when the count is not 0.
    void RemoveWoodPlank(const FieldCoordinates& c);
    void RemovePepperBomb(const FieldCoordinates& c);
};

} // namespace Client::Runtime
