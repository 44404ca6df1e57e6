#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/CellModel.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// Coordinates to cell content, enumerated in insertion order (the board's cell
// order). Cells are only ever added.
class FieldCellsMap final {
public:
    using Entry = std::pair<FieldCoordinates, CellModel>;
    using const_iterator = std::vector<Entry>::const_iterator;

    FieldCellsMap() = default;

    std::size_t size() const noexcept { return m_entries.size(); }
    bool empty() const noexcept { return m_entries.empty(); }
    const_iterator begin() const noexcept { return m_entries.begin(); }
    const_iterator end() const noexcept { return m_entries.end(); }
    const Entry& operator[](std::size_t index) const { return m_entries[index]; }

    bool Contains(const FieldCoordinates& c) const { return m_index.find(c) != m_index.end(); }
    // Position in the board's order, or -1 when the cell is not on the board.
    int IndexOf(const FieldCoordinates& c) const;
    const CellModel* Find(const FieldCoordinates& c) const;
    // KeyNotFoundError when the cell is not on the board.
    const CellModel& At(const FieldCoordinates& c) const;
    CellModel& At(const FieldCoordinates& c);

    // DuplicateKeyError when the cell is already there.
    void Add(const FieldCoordinates& c, CellModel cell);
    void Clear();
    void Reserve(std::size_t count);

    friend bool operator==(const FieldCellsMap& a, const FieldCellsMap& b) { return a.m_entries == b.m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<FieldCoordinates, std::size_t> m_index;
};

} // namespace Client::Runtime
