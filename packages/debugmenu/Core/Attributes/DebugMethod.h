/*
 * Gives methods an attribute type of their own, which adds no state to the base's texts.
 */
#pragma once

#include "packages/debugmenu/Core/Attributes/BaseDebugAttribute.h"

namespace Velostra::DebugMenu {

// Shows a method as an action item.
class DebugMethod final : public BaseDebugAttribute {
public:
    // Leaving out the group name puts the item among the tab's free items.
    DebugMethod(std::string name, std::string description, std::string tabName, std::string groupName = {},
                std::string shortName = {})
        : BaseDebugAttribute(std::move(name), std::move(description), std::move(tabName), std::move(groupName),
                             std::move(shortName)) {}
};

} // namespace Velostra::DebugMenu
