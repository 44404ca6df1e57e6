#pragma once

#include <string>

#include "packages/debugmenu/Core/Members/Value.h"

namespace Velostra::DebugMenu {

// One argument of an action: made with a value, the value is converted to the type (none
// when it does not convert).
struct DebugMethodParameter {
    DebugMethodParameter(std::string name, const DeclaredType* type) : Name(std::move(name)), Type(type) {}
    DebugMethodParameter(std::string name, const DeclaredType* type, const DebugMenu::Value& value)
        : Name(std::move(name)), Type(type) {
        if (type && type->Convert)
            if (auto converted = type->Convert(value)) Value = std::move(*converted);
    }

    std::string Name;
    const DeclaredType* Type = nullptr;
    DebugMenu::Value Value;
};

} // namespace Velostra::DebugMenu
