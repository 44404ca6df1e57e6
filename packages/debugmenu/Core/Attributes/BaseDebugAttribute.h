#pragma once

#include <string>

#include "packages/debugmenu/Core/Members/Attribute.h"

namespace Velostra::DebugMenu {

// What every shown member declares. The tab name is kept in upper case, so tabs whose names
// differ only in letter case are one tab.
class BaseDebugAttribute : public Attribute {
public:
    BaseDebugAttribute(std::string name, std::string description, std::string tabName, std::string groupName,
                       std::string shortName);

    std::string Name;
    std::string ShortName;
    std::string Description;
    std::string TabName;
    std::string GroupName; // empty: the tab's "Free items"
};

} // namespace Velostra::DebugMenu
