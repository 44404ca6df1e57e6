#pragma once

#include <memory>
#include <string>
#include <vector>

#include "packages/debugmenu/Core/Items/IDebugItem.h"

namespace Velostra::DebugMenu {

using ItemPtr = std::shared_ptr<IDebugItem>;

// A named, ordered set of items (each object once), in insertion order.
class Group final {
public:
    explicit Group(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const noexcept { return m_name; }
    std::size_t Count() const noexcept { return m_items.size(); }
    bool IsReadOnly() const noexcept { return false; }
    void Add(const ItemPtr& item);
    void Clear() noexcept { m_items.clear(); }
    bool Contains(const ItemPtr& item) const noexcept;
    // Copies the items into the destination from arrayIndex on: ArgumentNullError naming
    // "array" without a destination, ArgumentOutOfRangeError naming "arrayIndex" for a negative
    // index, ArgumentError when they do not fit.
    void CopyTo(std::vector<ItemPtr>* array, int arrayIndex) const;
    bool Remove(const ItemPtr& item);

    auto begin() const noexcept { return m_items.begin(); }
    auto end() const noexcept { return m_items.end(); }

private:
    std::string m_name;
    std::vector<ItemPtr> m_items;
};

} // namespace Velostra::DebugMenu
