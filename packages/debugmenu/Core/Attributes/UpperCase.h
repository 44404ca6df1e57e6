#pragma once

#include <string>

namespace Velostra::DebugMenu {

// ASCII letters upper-cased; other bytes kept.
inline std::string UpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace Velostra::DebugMenu
