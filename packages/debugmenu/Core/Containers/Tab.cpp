/*
 * Sorts items into tabs and groups by name, making a tab or group when it is first asked for. Both
 * are held through unique_ptr, so their addresses survive the growth of the vectors.
 */
#include "packages/debugmenu/Core/Containers/Tab.h"

#include <algorithm>

namespace Velostra::DebugMenu {

Group* Tab::Find(const std::string& groupName) noexcept {
    for (auto& group : m_groups)
        if (group->Name() == groupName) return group.get();
    return nullptr;
}

void Tab::Add(const ItemPtr& item, const std::string& groupName) {
    if (groupName.empty()) {
        m_freeItems.Add(item);
        return;
    }
    Group* group = Find(groupName);
    if (!group) group = m_groups.emplace_back(std::make_unique<Group>(groupName)).get();
    group->Add(item);
}

void Tab::Remove(const ItemPtr& item, const std::string& groupName) {
    if (groupName.empty()) {
        m_freeItems.Remove(item);
        return;
    }
    // Looks the group up without making it, so removing from an unknown group changes nothing.
    if (Group* group = Find(groupName)) group->Remove(item);
}

void Tab::ClearGroups() noexcept {
    for (auto& group : m_groups) group->Clear();
}

Tab& TabsContainer::operator[](const std::string& name) {
    // Names are compared exactly; "Version" and "VERSION" would be two tabs unless the caller
    // upper-cases them first.
    for (auto& tab : m_tabs)
        if (tab->Name() == name) return *tab;
    return *m_tabs.emplace_back(std::make_unique<Tab>(name));
}

void TabsContainer::Remove(const std::string& name) {
    const auto found = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const auto& tab) { return tab->Name() == name; });
    if (found != m_tabs.end()) m_tabs.erase(found);
}

void TabsContainer::Clear() noexcept {
    // The tabs, their groups and their free items remain.
    for (auto& tab : m_tabs) tab->ClearGroups();
}

} // namespace Velostra::DebugMenu
