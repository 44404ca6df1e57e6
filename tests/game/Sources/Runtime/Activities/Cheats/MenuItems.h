#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/debugmenu/Core/Containers/Group.h"
#include "packages/debugmenu/Core/Containers/Tab.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

// The items of the debug menu as its screens read them: every tab, its named groups, then its
// free items, in the menu's order.
namespace Client::Cheats::Testing {

struct FiledItem {
    std::string tab;
    std::string group; // empty: the tab's free items
    std::shared_ptr<Velostra::DebugMenu::IDebugItem> item;
};

inline std::vector<FiledItem> MenuItems(Velostra::DebugMenu::MainDebugMenu& menu) {
    std::vector<FiledItem> items;
    for (const auto& tab : menu.Tabs()) {
        for (const auto& group : *tab)
            for (const auto& item : *group) items.push_back({tab->Name(), group->Name(), item});
        for (const auto& item : tab->FreeItems()) items.push_back({tab->Name(), "", item});
    }
    return items;
}

// The items whose id starts with `prefix` (a page's full name and a dot, say).
inline std::vector<FiledItem> ItemsStarting(Velostra::DebugMenu::MainDebugMenu& menu, const std::string& prefix) {
    std::vector<FiledItem> found;
    for (FiledItem& filed : MenuItems(menu))
        if (filed.item->Id().rfind(prefix, 0) == 0) found.push_back(std::move(filed));
    return found;
}

// Whether the page of that full name ("Client.Cheats.EconomyDebugClass") has items in the menu.
inline bool HasPage(Velostra::DebugMenu::MainDebugMenu& menu, const std::string& page) {
    return !ItemsStarting(menu, page + ".").empty();
}

// The item of that id; throws KeyNotFoundError when the menu has none.
template <typename Item = Velostra::DebugMenu::IDebugItem>
std::shared_ptr<Item> MenuItem(Velostra::DebugMenu::MainDebugMenu& menu, const std::string& id) {
    for (const FiledItem& filed : MenuItems(menu))
        if (filed.item->Id() == id)
            if (auto item = std::dynamic_pointer_cast<Item>(filed.item)) return item;
    throw Engine::KeyNotFoundError("no debug item " + id);
}

// Runs the action of that id as its button does, every input left empty.
inline void Press(Velostra::DebugMenu::MainDebugMenu& menu, const std::string& id) {
    auto method = MenuItem<Velostra::DebugMenu::IDebugMethod>(menu, id);
    method->Execute(method->Parameters());
}

} // namespace Client::Cheats::Testing
