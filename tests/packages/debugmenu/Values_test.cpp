/*
 * Checks how debug menu values compare, convert, announce changes and read back, through items
 * looked up by member name on live pages. A write goes through the item, is converted to the
 * member's type, and the value then read back is what listeners hear. Refresh compares the member
 * with the last value the item knows and announces only a difference, which is how direct writes
 * to a page become visible. The last test adds observables bound to a backing member.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "packages/debugmenu/Core/Items/BaseDebugValue.h"
#include "packages/debugmenu/Core/Items/ObservableValue.h"
#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"
#include "tests/packages/debugmenu/ItemOf.h"
#include "tests/packages/debugmenu/TestPages.h"

namespace Velostra::DebugMenu {
namespace {

using namespace Testing;

std::shared_ptr<BaseDebugValue> ValueItem(const std::shared_ptr<ValuesPage>& page, std::string_view member) {
    return ItemOf<BaseDebugValue>(page, member);
}

// Equality looks at the kind first, so 5 as int, as float and as 64-bit integer are three
// different values. The expected values in the conversion table below rely on this to catch a
// result of the wrong type.
TEST(DebugValues, EqualityByKindAndValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Value(), Value());
    EXPECT_EQ(Value(5), Value(5));
    EXPECT_NE(Value(5), Value(5.0f));
    EXPECT_NE(Value(5), Value(std::int64_t{5}));
    EXPECT_NE(Value(true), Value(1));
    EXPECT_NE(Value("True"), Value(true));
    // By the IEEE rule NaN differs from itself; here it must equal itself, or an unchanged NaN
    // would look like a change wherever values are compared.
    EXPECT_EQ(Value(nan), Value(nan));
    EXPECT_EQ(Value("on"), Value(std::string("on")));
    EXPECT_NE(Value(), Value(0));
    auto page = std::make_shared<ValuesPage>();
    // Two wrappings of one pointer are equal, while a second page with the same contents is not:
    // pages compare by identity.
    EXPECT_EQ(ValueTraits<std::shared_ptr<ValuesPage>>::ToValue(page), ValueTraits<std::shared_ptr<ValuesPage>>::ToValue(page));
    EXPECT_NE(ValueTraits<std::shared_ptr<ValuesPage>>::ToValue(page),
              ValueTraits<std::shared_ptr<ValuesPage>>::ToValue(std::make_shared<ValuesPage>()));
}

// Each case: the member starts at a value that is not its default, then is set from the input.
TEST(DebugValues, SetConvertsToTheMembersTypeOrStoresTheDefault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto other = std::make_shared<ValuesPage>();
    // Numbers that do not fit give the default rather than a wrapped or clamped one: 300 into an
    // 8-bit member gives 0, not 44 or 255, and 3e9 into an int gives 0. Bools and numbers do not
    // convert into each other. Two inputs leave the member alone instead: none for the text, and a
    // number for the page pointer.
    struct Case {
        const char* member;
        Value input;
        Value expected;
    } cases[] = {
        {"m_level", "abc", 0},
        {"m_level", "12", 12},
        {"m_level", std::int64_t{40}, 40},
        {"m_level", 12.5, 12}, // half to even
        {"m_level", 13.5f, 14},
        {"m_level", nan, 0},
        {"m_level", 3e9, 0},
        {"m_level", true, 0},
        {"m_small", 300, std::uint8_t{0}},
        {"m_small", 255, std::uint8_t{255}},
        {"m_small", -1, std::uint8_t{0}},
        {"m_ratio", 1e40, 0.0f},
        {"m_ratio", 2, 2.0f},
        {"m_ratio", "0.25", 0.25f},
        {"m_precise", 1.5f, 1.5},
        {"m_flag", "tRuE", true},
        {"m_flag", "yes", false},
        {"m_flag", 1, false},
        {"m_text", 12, "12"},
        {"m_text", true, "True"},
        {"m_text", 0.1f, "0.1"},
        {"m_text", Value(), "kept"},
        {"m_mode", "fast", ValueTraits<Mode>::ToValue(Mode::Fast)},
        {"m_mode", "Nope", ValueTraits<Mode>::ToValue(Mode::Off)},
        {"m_other", Value(), Value()},
        {"m_other", 5, ValueTraits<std::shared_ptr<ValuesPage>>::ToValue(other)},
    };
    for (const Case& c : cases) {
        auto page = std::make_shared<ValuesPage>();
        page->m_level = 99;
        page->m_small = 9;
        page->m_ratio = 9.0f;
        page->m_precise = 9.0;
        page->m_flag = true;
        page->m_text = "kept";
        page->m_mode = Mode::Slow;
        page->m_other = other;
        const auto item = ValueItem(page, c.member);
        item->SetValue(c.input);
        EXPECT_EQ(item->Value(), c.expected) << c.member << " from '" << c.input.ToText() << "' read '"
                                             << item->Value().ToText() << "'";
    }
}

TEST(DebugValues, SetAnnouncesWhatItReadsBackAndRefreshOnlyChanges) {
    auto page = std::make_shared<ValuesPage>();
    page->m_level = 3;
    const auto level = ValueItem(page, "m_level");
    std::vector<std::string> announced;
    auto heard = level->ValueChangedEvent().Connect([&](const Value& v) { announced.push_back(v.ToText()); });

    level->Refresh(); // first refresh of a value that is not none
    level->Refresh();
    level->SetValue(3); // the current value, announced anyway
    // Written behind the item's back: its cache still holds 3, so the next Refresh sees 3 against
    // 4 and announces.
    page->m_level = 4;
    EXPECT_EQ(level->Value(), Value(4)) << "reads now, not the cache";
    level->Refresh();
    EXPECT_EQ(announced, (std::vector<std::string>{"3", "3", "4"}));

    const auto other = ValueItem(page, "m_other");
    int otherAnnounced = 0;
    auto otherHeard = other->ValueChangedEvent().Connect([&](const Value&) { ++otherAnnounced; });
    other->Refresh();
    EXPECT_EQ(otherAnnounced, 0) << "none equals the empty cache";
}

TEST(DebugValues, APropertyWithoutSetterAnnouncesItsUnchangedValue) {
    auto page = std::make_shared<ValuesPage>();
    page->m_lives = 5;
    const auto lives = ValueItem(page, "Lives");
    EXPECT_FALSE(lives->ReadOnly()) << "declared editable";
    EXPECT_EQ(lives->ShortName(), "l");
    std::vector<Value> announced;
    auto heard = lives->ValueChangedEvent().Connect([&](const Value& v) { announced.push_back(v); });
    // With no setter the 9 goes nowhere, yet the listener is still called, with the 5 read back
    // and not the 9 asked for.
    lives->SetValue(9);
    EXPECT_EQ(page->m_lives, 5);
    EXPECT_EQ(announced, (std::vector<Value>{Value(5)}));
}

TEST(DebugValues, AReleasedPageReadsNoneWhileStaticMembersStillWork) {
    auto page = std::make_shared<ValuesPage>();
    page->m_level = 8;
    const auto level = ValueItem(page, "m_level");
    const auto launches = ValueItem(page, "s_launches");
    const auto revision = ValueItem(page, "Revision");
    // Drops the last strong reference. The items must not own the page, or level would go on
    // reading 8 here.
    page.reset();
    EXPECT_EQ(level->Value(), Value());
    level->SetValue(3);
    EXPECT_EQ(level->Value(), Value());
    launches->SetValue("17");
    EXPECT_EQ(ValuesPage::s_launches, 17);
    EXPECT_EQ(launches->Value(), Value(17));
    EXPECT_EQ(revision->Value(), Value(117)) << "a static property";
    // The static outlives this test, so it is put back for others run in the same process.
    ValuesPage::s_launches = 0;
}

// Plain backing members next to the observables that are bound to them by descriptor entry. The
// observables start empty, since they need a shared pointer to a page that already exists.
struct ObservingPage : BaseDebugClass {
    int m_backing = 0;
    std::shared_ptr<ObservableValue<int>> m_observed;
    std::shared_ptr<ObservableString> m_title;
    std::string m_titleBacking;

    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor =
            PageBuilder<ObservingPage>()
                .Field(HEX_DEBUG_MEMBER(ObservingPage::m_backing))
                .Field(HEX_DEBUG_MEMBER(ObservingPage::m_titleBacking))
                .Field(HEX_DEBUG_MEMBER(ObservingPage::m_observed), DebugValue("Observed", "", "Values"),
                       DebugValueColor(Colors::Red, 0, 10))
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

TEST(DebugValues, ObservableValuesKeepTheirMemberInStep) {
    auto page = std::make_shared<ObservingPage>();
    page->m_observed = std::make_shared<ObservableValue<int>>(ObservingPage::Describe().Find("m_backing"), page);
    page->m_title = std::make_shared<ObservableString>(ObservingPage::Describe().Find("m_titleBacking"), page);
    ObservableValue<int>& observed = *page->m_observed;
    std::vector<std::string> trace;
    auto typed = observed.ValueChanged().Connect([&](const int& v) { trace.push_back("typed " + std::to_string(v)); });
    auto untyped = observed.ValueChangedEvent().Connect([&](const Value& v) { trace.push_back("untyped " + v.ToText()); });

    observed.SetValue(Value("7"));
    EXPECT_EQ(page->m_backing, 7);
    observed.SetValue(Value(7)); // equal: nothing
    // Text that is no number becomes the default 0, and since 0 differs from 7 both listeners hear
    // it, the typed one first.
    observed.SetValue(Value("abc"));
    EXPECT_EQ(observed.TypedValue(), 0);
    // A direct write is picked up by the first Refresh; the second finds 12 on both sides and
    // stays quiet.
    page->m_backing = 12;
    observed.Refresh();
    observed.Refresh();
    EXPECT_EQ(trace, (std::vector<std::string>{"typed 7", "untyped 7", "typed 0", "untyped 0", "typed 12", "untyped 12"}));

    ObservableString& title = *page->m_title;
    int titles = 0;
    auto heard = title.ValueChangedEvent().Connect([&](const Value&) { ++titles; });
    title.SetValue(Value(3));
    title.SetValue(Value(3)); // no equality test
    title.SetValue(Value());  // ignored
    EXPECT_EQ(titles, 2);
    EXPECT_EQ(page->m_titleBacking, "3");

    // The item stands for the observable's int, not for the pointer the page holds, so its type is
    // int and a change in m_backing is announced through it.
    const auto item = ItemOf(page, "m_observed");
    const auto value = std::dynamic_pointer_cast<IDebugValue>(item);
    EXPECT_FALSE(std::dynamic_pointer_cast<IColorable>(item)) << "an observable item has no colour rules";
    EXPECT_EQ(value->ValueType(), &TypeOf<int>());
    value->SetValue(Value("abc"));
    EXPECT_EQ(value->Value(), Value(0));
    page->m_backing = 5;
    std::vector<Value> announced;
    auto itemHeard = value->ValueChangedEvent().Connect([&](const Value& v) { announced.push_back(v); });
    std::dynamic_pointer_cast<IRefreshable>(item)->Refresh();
    EXPECT_EQ(announced, (std::vector<Value>{Value(5)}));
}

} // namespace
} // namespace Velostra::DebugMenu
