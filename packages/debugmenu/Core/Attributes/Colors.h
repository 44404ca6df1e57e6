#pragma once

#include "engine/Core/Enum.h"
#include "engine/Math/Color.h"

namespace Velostra::DebugMenu {

HEX_ENUM(Colors, int, (Black, 0), (Blue, 1), (Clear, 2), (Cyan, 3), (Gray, 4), (Green, 5), (Grey, 6), (Magenta, 7),
         (Red, 8), (White, 9), (Yellow, 10));

// The template's RGBA; white for a value outside the templates.
Engine::Color ColorOf(Colors color) noexcept;

} // namespace Velostra::DebugMenu
