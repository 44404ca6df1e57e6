#pragma once

#include "packages/debugmenu/Core/Attributes/BaseDebugAttribute.h"

namespace Velostra::DebugMenu {

// Shows a field or a property as a value item; ReadOnly keeps the presenters from editing it.
class DebugValue final : public BaseDebugAttribute {
public:
    DebugValue(std::string name, std::string description, std::string tabName, std::string groupName = {},
               std::string shortName = {}, bool readOnly = false)
        : BaseDebugAttribute(std::move(name), std::move(description), std::move(tabName), std::move(groupName),
                             std::move(shortName)),
          ReadOnly(readOnly) {}

    bool ReadOnly = false;
};

} // namespace Velostra::DebugMenu
