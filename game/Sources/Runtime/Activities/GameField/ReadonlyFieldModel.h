#pragma once

#include <utility>

#include "game/Sources/Runtime/Activities/GameField/FieldCellsMap.h"

namespace Client::Runtime {

// The board as a map from coordinates to cells, in the board's cell order.
// Copies copy every stack.
class ReadonlyFieldModel {
public:
    ReadonlyFieldModel() = default;
    explicit ReadonlyFieldModel(FieldCellsMap cells) : m_fieldCellsDictionary(std::move(cells)) {}
    virtual ~ReadonlyFieldModel() = default;

    ReadonlyFieldModel(const ReadonlyFieldModel&) = default;
    ReadonlyFieldModel(ReadonlyFieldModel&&) noexcept = default;
    ReadonlyFieldModel& operator=(const ReadonlyFieldModel&) = default;
    ReadonlyFieldModel& operator=(ReadonlyFieldModel&&) noexcept = default;

    const FieldCellsMap& FieldCells() const noexcept { return m_fieldCellsDictionary; }

    friend bool operator==(const ReadonlyFieldModel& a, const ReadonlyFieldModel& b) {
        return a.m_fieldCellsDictionary == b.m_fieldCellsDictionary;
    }

protected:
    FieldCellsMap m_fieldCellsDictionary;
};

} // namespace Client::Runtime
