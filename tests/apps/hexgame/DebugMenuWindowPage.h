#pragma once

#include <string>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Hexgame::Testing {

// A page for the debug menu's window test, in the tab "Window": an int, a bool and a text
// value and an action with one parameter. Its declaration lives in DebugMenuWindowPage.cpp:
// the declaration builder and the UI's headers do not go into one file.
class DebugMenuWindowPage final : public Velostra::DebugMenu::BaseDebugClass {
public:
    using BaseDebugClass::BaseDebugClass;

    int m_lives = 5;
    bool m_sound = true;
    std::string m_player = "Ada";
    int coins = 0;
    void AddCoins(int amount) { coins += amount; }

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }
};

} // namespace Hexgame::Testing
