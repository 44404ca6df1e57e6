#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Enum.h"
#include "packages/debugmenu/Core/Items/IDebugMethod.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

// Pages for the presenters' tests. Their declarations live in PresenterPages.cpp: the
// declaration builder and the UI's headers do not go into one file.
namespace Velostra::DebugMenu::Testing {

HEX_ENUM(PresenterSpeed, int, (Still, 0), (Quick, 1));

// One row of every kind: values of each editor, a read-only and a pinned one, and actions
// with parameters of value, text and object types.
class PresenterRowsPage final : public BaseDebugClass {
public:
    using BaseDebugClass::BaseDebugClass;

    int m_count = 5;
    bool m_flag = false;
    float m_ratio = 0.5f;
    std::string m_text = "abc";
    PresenterSpeed m_speed = PresenterSpeed::Quick;
    int m_locked = 7;
    int m_pinnedCount = 1;
    std::shared_ptr<PresenterRowsPage> m_none;
    std::vector<std::string> calls;

    void Configure(int amount, std::string label, std::shared_ptr<PresenterRowsPage> other);
    void Four(int a, int b, int c, int d);
    void Ping();

    static const PageDescriptor& Describe();
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// Two groups and three free items in the tab "Sections".
class PresenterSectionsPage final : public BaseDebugClass {
public:
    using BaseDebugClass::BaseDebugClass;
    int m_alphaOne = 1;
    int m_alphaTwo = 2;
    int m_beta = 3;
    int m_freeOne = 4;
    int m_freeTwo = 5;
    int m_freeThree = 6;
    int pokes = 0;
    void Poke() { ++pokes; }

    static const PageDescriptor& Describe();
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// One group, no free items, in the tab "Single".
class PresenterSingleGroupPage final : public BaseDebugClass {
public:
    using BaseDebugClass::BaseDebugClass;
    int m_first = 10;
    bool m_second = true;

    static const PageDescriptor& Describe();
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// The item of a member of the page.
std::shared_ptr<IDebugValue> PresenterValueOf(const std::shared_ptr<PresenterRowsPage>& page, std::string_view member);
std::shared_ptr<IDebugMethod> PresenterMethodOf(const std::shared_ptr<PresenterRowsPage>& page, std::string_view member);

} // namespace Velostra::DebugMenu::Testing
