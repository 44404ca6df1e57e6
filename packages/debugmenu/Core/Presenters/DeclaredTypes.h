#pragma once

#include <string>

#include "packages/debugmenu/Core/Members/Value.h"

namespace Velostra::DebugMenu::DeclaredTypes {

// The declared types the presenters choose their controls by, without the conversions'
// header (whose Engine::Text namespace the UI's Text label hides).
inline const DeclaredType* Bool() {
    static const DeclaredType* const type = DebugMenu::Value(true).Type();
    return type;
}
inline const DeclaredType* String() {
    static const DeclaredType* const type = DebugMenu::Value(std::string()).Type();
    return type;
}

} // namespace Velostra::DebugMenu::DeclaredTypes
