#pragma once

#include <string>

#include "packages/debugmenu/Core/Attributes/UpperCase.h"
#include "packages/debugmenu/Core/Members/Attribute.h"

namespace Velostra::DebugMenu {

// A page that brings its own viewer, named by ViewerType. Kept with the page; the menu does
// not consult it.
class CustomDebugMenu final : public Attribute {
public:
    CustomDebugMenu(std::string name, std::string viewerType)
        : Name(UpperCase(std::move(name))), ViewerType(std::move(viewerType)) {}

    std::string Name;
    std::string ViewerType;
};

} // namespace Velostra::DebugMenu
