/*
 * Keeps the board's cells in a vector for ordered enumeration, with a hash index from coordinates
 * to vector position for lookups. Add writes both and Clear empties both; no single cell is taken
 * out, so a stored position stays right until Clear.
 */
#include "game/Sources/Runtime/Activities/GameField/FieldCellsMap.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

int FieldCellsMap::IndexOf(const FieldCoordinates& c) const {
    const auto it = m_index.find(c);
    return it == m_index.end() ? -1 : static_cast<int>(it->second);
}

const CellModel* FieldCellsMap::Find(const FieldCoordinates& c) const {
    const auto it = m_index.find(c);
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

const CellModel& FieldCellsMap::At(const FieldCoordinates& c) const {
    const auto it = m_index.find(c);
    if (it == m_index.end()) throw Engine::KeyNotFoundError("The cell " + c.ToString() + " is not on the board.");
    return m_entries[it->second].second;
}

CellModel& FieldCellsMap::At(const FieldCoordinates& c) {
    return const_cast<CellModel&>(static_cast<const FieldCellsMap&>(*this).At(c));
}

void FieldCellsMap::Add(const FieldCoordinates& c, CellModel cell) {
    // The new cell's position is the current size. A duplicate throws here, before the vector
    // grows, so index and vector stay in step.
    if (!m_index.emplace(c, m_entries.size()).second)
        throw Engine::DuplicateKeyError("The cell " + c.ToString() + " is already on the board.");
    m_entries.emplace_back(c, std::move(cell));
}

void FieldCellsMap::Clear() {
    m_entries.clear();
    m_index.clear();
}

void FieldCellsMap::Reserve(std::size_t count) {
    m_entries.reserve(count);
    m_index.reserve(count);
}

} // namespace Client::Runtime
