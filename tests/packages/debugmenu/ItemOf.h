#pragma once

#include <memory>
#include <string_view>

#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"

namespace Velostra::DebugMenu::Testing {

// The item the registry would make for one declared member of the page, seen as Item.
template <typename Item = IDebugItem, typename Page>
std::shared_ptr<Item> ItemOf(const std::shared_ptr<Page>& page, std::string_view member) {
    const MemberPtr found = Page::Describe().Find(member);
    std::shared_ptr<IDebugItem> made;
    if (found->Kind == MemberKind::Method)
        made = DebugItemFactory::Create(MemberInfoExtension::GetCustomAttribute<DebugMethod>(found.get(), false), found, page);
    else
        made = DebugItemFactory::Create(MemberInfoExtension::GetCustomAttribute<DebugValue>(found.get(), false), found, page);
    return std::dynamic_pointer_cast<Item>(made);
}

} // namespace Velostra::DebugMenu::Testing
