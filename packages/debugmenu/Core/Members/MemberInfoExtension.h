#pragma once

#include <memory>
#include <vector>

#include "packages/debugmenu/Core/Members/MemberInfo.h"

// Record look-ups on a member: with inherit, the records of the base declaration it overrides
// count too (after its own).
namespace Velostra::DebugMenu::MemberInfoExtension {

template <typename T>
std::vector<std::shared_ptr<const T>> GetCustomAttributes(const MemberInfo* member, bool inherit = true) {
    std::vector<std::shared_ptr<const T>> found;
    for (; member; member = inherit ? member->Overridden.get() : nullptr)
        for (const auto& record : member->Attributes)
            if (auto typed = std::dynamic_pointer_cast<const T>(record)) found.push_back(std::move(typed));
    return found;
}

template <typename T>
std::shared_ptr<const T> GetCustomAttribute(const MemberInfo* member, bool inherit = true) {
    for (; member; member = inherit ? member->Overridden.get() : nullptr)
        for (const auto& record : member->Attributes)
            if (auto typed = std::dynamic_pointer_cast<const T>(record)) return typed;
    return nullptr;
}

} // namespace Velostra::DebugMenu::MemberInfoExtension
