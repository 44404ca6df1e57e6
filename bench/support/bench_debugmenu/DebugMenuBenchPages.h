#pragma once

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

// The benchmark's pages. Their declarations live in DebugMenuBenchPages.cpp: the declaration
// builder and the UI's headers do not go into one file.
namespace DebugMenuBench {

// 150 values and 50 actions in 10 groups of the tab "Wide"; every action pinned at (0.5, 0.5).
class WidePage final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr int ValueCount = 150;
    static constexpr int ActionCount = 50;

    template <int I>
    int Get() const {
        return I * 3;
    }
    template <int I>
    void Run() {}

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }
};

// 500 values that all change with `tick`: the first 150 are the free items of the tab
// "Shown", the other 350 sit in 7 groups of the tab "Hidden", and every 35th of those is
// pinned to the overlay by its declaration.
class FramePage final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr int ValueCount = 500;
    static constexpr int ShownCount = 150;
    static constexpr int PinEvery = 35;

    int tick = 0;

    template <int I>
    int Get() const {
        return tick * 7 + I;
    }

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }
};

} // namespace DebugMenuBench
