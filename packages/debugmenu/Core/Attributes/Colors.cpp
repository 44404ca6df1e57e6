/*
 * Turns a colour template into RGBA components with a plain switch.
 */
#include "packages/debugmenu/Core/Attributes/Colors.h"

namespace Velostra::DebugMenu {

Engine::Color ColorOf(Colors color) noexcept {
    switch (color) {
    case Colors::Black: return {0, 0, 0, 1};
    case Colors::Blue: return {0, 0, 1, 1};
    case Colors::Clear: return {0, 0, 0, 0};
    case Colors::Cyan: return {0, 1, 1, 1};
    // Two enum values, 4 and 6, share this one result.
    case Colors::Gray:
    case Colors::Grey: return {0.5f, 0.5f, 0.5f, 1};
    case Colors::Green: return {0, 1, 0, 1};
    case Colors::Magenta: return {1, 0, 1, 1};
    case Colors::Red: return {1, 0, 0, 1};
    case Colors::White: return {1, 1, 1, 1};
    case Colors::Yellow: return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    }
    // Reached when an integer outside the templates, such as 11, was cast to Colors.
    return {1, 1, 1, 1};
}

} // namespace Velostra::DebugMenu
