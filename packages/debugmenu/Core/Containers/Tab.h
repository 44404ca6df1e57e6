#pragma once

#include <memory>
#include <string>
#include <vector>

#include "packages/debugmenu/Core/Containers/Group.h"

namespace Velostra::DebugMenu {

// A tab: named groups in creation order, and the "Free items" group of items without a group
// name, which enumeration leaves out. Groups stay once made, even emptied.
class Tab final {
public:
    explicit Tab(std::string name) : m_name(std::move(name)), m_freeItems("Free items") {}

    const std::string& Name() const noexcept { return m_name; }
    Group& FreeItems() noexcept { return m_freeItems; }
    const Group& FreeItems() const noexcept { return m_freeItems; }

    // Into the group of that name (made at the end when missing), or "Free items" for an
    // empty name.
    void Add(const ItemPtr& item, const std::string& groupName);
    void Remove(const ItemPtr& item, const std::string& groupName);
    // Empties every named group.
    void ClearGroups() noexcept;

    auto begin() const noexcept { return m_groups.begin(); }
    auto end() const noexcept { return m_groups.end(); }

private:
    Group* Find(const std::string& groupName) noexcept;

    std::string m_name;
    std::vector<std::unique_ptr<Group>> m_groups;
    Group m_freeItems;
};

// Every tab in creation order; reading a tab by name makes it when missing.
class TabsContainer final {
public:
    Tab& operator[](const std::string& name);
    void Remove(const std::string& name);
    // Empties every named group of every tab.
    void Clear() noexcept;
    std::size_t GetCount() const noexcept { return m_tabs.size(); }

    auto begin() const noexcept { return m_tabs.begin(); }
    auto end() const noexcept { return m_tabs.end(); }

private:
    std::vector<std::unique_ptr<Tab>> m_tabs;
};

} // namespace Velostra::DebugMenu
