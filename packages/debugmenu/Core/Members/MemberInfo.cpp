#include "packages/debugmenu/Core/Members/MemberInfo.h"

namespace Velostra::DebugMenu {

MemberPtr PageDescriptor::Find(std::string_view name) const {
    for (const auto* list : {&Fields, &Properties, &Methods})
        for (const auto& member : *list)
            if (member->Name == name) return member;
    return nullptr;
}

} // namespace Velostra::DebugMenu
