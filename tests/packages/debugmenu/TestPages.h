/*
 * Defines small debug pages whose members, actions and inheritance give the menu's tests known
 * things to read, write and call. Each page pairs plain C++ members with a static Describe(),
 * which builds the descriptor once on first use, and Descriptor() returns that same object through
 * the base class. The static members s_launches and s_calls are shared by all instances and
 * outlive them, so a test that relies on them has to set or clear them first.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "packages/debugmenu/BuiltIn/FpsDebugClass.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Attributes/DebugValueColor.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Attributes/Priority.h"
#include "packages/debugmenu/Core/Items/ObservableValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

// Small pages for the menu's tests; the frame-rate page is the real one.

namespace Velostra::DebugMenu::Testing {

HEX_ENUM(Mode, int, (Off, 0), (Slow, 1), (Fast, 2));

// One member of every kind the conversions cover.
class ValuesPage : public BaseDebugClass {
public:
    using BaseDebugClass::BaseDebugClass;

    int m_level = 0;
    // Holds only 0 to 255, a narrower range than the int members.
    std::uint8_t m_small = 0;
    float m_ratio = 0.0f;
    double m_precise = 0.0;
    bool m_flag = false;
    std::string m_text;
    Mode m_mode = Mode::Off;
    // Starts null and can point to another page of the same type. A page made to point to itself
    // would keep itself alive.
    std::shared_ptr<ValuesPage> m_other;
    int m_lives = 0;
    inline static int s_launches = 0;

    int Lives() const { return m_lives; }
    // Computed on each read and not stored: with m_lives at 3, Lives() gives 3 and this gives 6.
    int Stars() const { return m_lives * 2; }
    // Needs no instance and follows the shared counter: 0 launches give 100, 5 give 105.
    static int Revision() { return s_launches + 100; }

    static const PageDescriptor& Describe() {
        // m_lives itself is not declared and shows only through Lives and Stars. The static
        // s_launches goes through StaticField, while the static Revision is declared with Property
        // like the member functions.
        static const PageDescriptor descriptor =
            PageBuilder<ValuesPage>()
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_level), DebugValue("Player Level", "", "Values"))
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_small), DebugValue("Small", "", "Values"))
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_ratio), DebugValue("Ratio", "", "Values"))
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_precise), DebugValue("Precise", "", "Values"))
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_flag), DebugValue("Flag", "", "Values"))
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_text), DebugValue("Text", "", "Values"))
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_mode), DebugValue("Mode", "", "Values"))
                .Field(HEX_DEBUG_MEMBER(ValuesPage::m_other), DebugValue("Other", "", "Values"))
                .StaticField(HEX_DEBUG_MEMBER(ValuesPage::s_launches), DebugValue("Launches", "", "Values"))
                .Property(HEX_DEBUG_MEMBER(ValuesPage::Lives), DebugValue("lives", "", "Values"))
                .Property(HEX_DEBUG_MEMBER(ValuesPage::Stars), DebugValue("Stars", "", "Values", "", "v", false))
                .Property(HEX_DEBUG_MEMBER(ValuesPage::Revision), DebugValue("Revision", "", "Values"))
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// Records the calls of its actions.
class ActionsPage : public BaseDebugClass {
public:
    using BaseDebugClass::BaseDebugClass;

    std::vector<std::string> calls;
    // Reset is static and has no page to write to, so it records here. Entries stay from one test
    // to the next within a run until they are cleared.
    inline static std::vector<std::string> s_calls;

    void AddLives(int amount) { calls.push_back("AddLives " + std::to_string(amount)); }
    void Move(int x, std::string label) { calls.push_back("Move " + std::to_string(x) + " " + label); }
    // Gives the tests an action that ends in an exception; it records nothing.
    void Fail() { throw std::runtime_error("broken cheat"); }
    static void Reset() { s_calls.push_back("Reset"); }

    static const PageDescriptor& Describe() {
        // AddLives sits in the group "Lives", the other three actions directly in the tab
        // "Economy". Only actions with parameters pass Params, one name for each in order.
        static const PageDescriptor descriptor =
            PageBuilder<ActionsPage>()
                .Method(HEX_DEBUG_MEMBER(ActionsPage::AddLives), Params("amount"),
                        DebugMethod("Add lives", "", "Economy", "Lives"))
                .Method(HEX_DEBUG_MEMBER(ActionsPage::Move), Params("x", "label"), DebugMethod("Move", "", "Economy"))
                .Method(HEX_DEBUG_MEMBER(ActionsPage::Fail), DebugMethod("Fail", "", "Economy"))
                .Method(HEX_DEBUG_MEMBER(ActionsPage::Reset), DebugMethod("Reset", "", "Economy"), PinnedDebugItem(0.5f, 0.25f))
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// A base page and a page derived from it.
class BasePage : public BaseDebugClass {
public:
    using BaseDebugClass::BaseDebugClass;
    int m_coins = 0;
    // Virtual, so a DerivedPage read through a BasePage reference gives 2 and not 1.
    virtual int Score() const { return 1; }
    void Grant() {}

    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor =
            PageBuilder<BasePage>()
                .Field(HEX_DEBUG_MEMBER(BasePage::m_coins), DebugValue("Coins", "", "Economy"), Priority(4))
                .Property(HEX_DEBUG_MEMBER(BasePage::Score), DebugValue("Score", "", "Economy"), PinnedDebugItem(0.1f, 0.2f))
                .Method(HEX_DEBUG_MEMBER(BasePage::Grant), DebugMethod("Grant", "", "Economy"))
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

class DerivedPage final : public BasePage {
public:
    using BasePage::BasePage;
    int m_gems = 0;
    int Score() const override { return 2; }

    static const PageDescriptor& Describe() {
        // Inherit takes over the base page's declarations, so Coins and Grant need no repeating,
        // and calling BasePage::Describe() here makes sure that descriptor exists first. Score is
        // declared again for the derived page, this time without the base's pin.
        static const PageDescriptor descriptor =
            PageBuilder<DerivedPage>()
                .Inherit(BasePage::Describe())
                .Field(HEX_DEBUG_MEMBER(DerivedPage::m_gems), DebugValue("Gems", "", "Economy"))
                .Property(HEX_DEBUG_MEMBER(DerivedPage::Score), DebugValue("Score", "", "Economy"))
                .Build();
        return descriptor;
    }
    // Describe() is static and cannot be overridden, so this override is what makes a DerivedPage
    // present its own descriptor, Gems included, when it is held as a base page.
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

} // namespace Velostra::DebugMenu::Testing
