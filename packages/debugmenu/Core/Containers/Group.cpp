/*
 * Keeps item pointers in a vector and searches it linearly. Equality is that of the pointers, so
 * two separate items with the same content can both be in the group.
 */
#include "packages/debugmenu/Core/Containers/Group.h"

#include <algorithm>

#include "engine/Core/Errors.h"

namespace Velostra::DebugMenu {

void Group::Add(const ItemPtr& item) {
    if (!Contains(item)) m_items.push_back(item);
}

bool Group::Contains(const ItemPtr& item) const noexcept {
    return std::find(m_items.begin(), m_items.end(), item) != m_items.end();
}

void Group::CopyTo(std::vector<ItemPtr>* array, int arrayIndex) const {
    if (!array) throw Engine::ArgumentNullError("Value cannot be null. (Parameter 'array')");
    if (arrayIndex < 0)
        throw Engine::ArgumentOutOfRangeError("Non-negative number required. (Parameter 'arrayIndex')");
    const auto index = static_cast<std::size_t>(arrayIndex);
    // The index is checked first because the unsigned subtraction would wrap otherwise. With 5
    // slots and index 3, two items fit and three throw.
    if (index > array->size() || array->size() - index < m_items.size())
        throw Engine::ArgumentError("Not enough elements after index in the destination array.");
    // Overwrites existing slots; the destination never grows.
    std::copy(m_items.begin(), m_items.end(), array->begin() + static_cast<std::ptrdiff_t>(index));
}

bool Group::Remove(const ItemPtr& item) {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end()) return false;
    m_items.erase(found);
    return true;
}

} // namespace Velostra::DebugMenu
