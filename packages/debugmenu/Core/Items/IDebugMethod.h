#pragma once

#include <vector>

#include "packages/debugmenu/Core/Items/DebugMethodParameter.h"
#include "packages/debugmenu/Core/Items/IDebugItem.h"

namespace Velostra::DebugMenu {

class IDebugMethod : public virtual IDebugItem {
public:
    // A new list on each call: one parameter per method parameter, without values.
    virtual std::vector<DebugMethodParameter> Parameters() const = 0;
    virtual void Execute(const std::vector<DebugMethodParameter>& parameters) = 0;
};

} // namespace Velostra::DebugMenu
