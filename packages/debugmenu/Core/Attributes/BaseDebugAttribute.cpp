/*
 * Stores the texts of a shown member, upper-casing the tab name here so that derived attributes
 * need not: "Diagnostic" is kept as "DIAGNOSTIC".
 */
#include "packages/debugmenu/Core/Attributes/BaseDebugAttribute.h"

#include "packages/debugmenu/Core/Attributes/UpperCase.h"

namespace Velostra::DebugMenu {

BaseDebugAttribute::BaseDebugAttribute(std::string name, std::string description, std::string tabName,
                                       std::string groupName, std::string shortName)
    : Name(std::move(name)), ShortName(std::move(shortName)), Description(std::move(description)),
      TabName(UpperCase(std::move(tabName))), GroupName(std::move(groupName)) {}

} // namespace Velostra::DebugMenu
