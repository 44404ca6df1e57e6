/*
 * Checks how pages declare their members and what the resulting items report. Each page has a
 * descriptor listing fields, properties and methods with their attached records; items are built
 * from a page and a member name and take their identity, names and pin state from there. Later
 * tests build items directly to reach cases such as a chosen short name or an absent member.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/debugmenu/Core/Items/BaseDebugValue.h"
#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"
#include "tests/packages/debugmenu/ItemOf.h"
#include "tests/packages/debugmenu/TestPages.h"

namespace Velostra::DebugMenu {
namespace {

using namespace Testing;

// Puts the declaring type before the member name, so a list shows both its order and the class
// each member comes from.
std::vector<std::string> Names(const std::vector<MemberPtr>& members) {
    std::vector<std::string> names;
    for (const auto& member : members) names.push_back(member->DeclaringType + "." + member->Name);
    return names;
}

TEST(DebugDeclarations, TheFrameRatePageGivesItsPinnedReadOnlyValue) {
    auto page = std::make_shared<FpsDebugClass>();
    const auto item = std::dynamic_pointer_cast<BaseDebugValue>(ItemOf(page, "Fps"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Id(), "Velostra.DebugMenu.FpsDebugClass.Fps");
    EXPECT_EQ(item->Name(), "FPS");
    EXPECT_EQ(item->ShortName(), "FPS");
    EXPECT_EQ(item->Description(), "Display current fps");
    // The item is read-only although its member has a setter, as the last check of this test
    // shows, so the two must not be derived from each other.
    EXPECT_TRUE(item->ReadOnly());
    EXPECT_TRUE(item->Pinned());
    EXPECT_FALSE(item->IsHardPinned());
    EXPECT_TRUE(item->IsUnpinnable());
    EXPECT_EQ(item->ScreenPosition(), Engine::Vector2(1, 0));
    EXPECT_EQ(item->Priority(), NoPriority);
    EXPECT_EQ(item->ValueType(), &TypeOf<float>());

    const MemberInfo& fps = *FpsDebugClass::Describe().Find("Fps");
    EXPECT_EQ(MemberInfoExtension::GetCustomAttribute<DebugValue>(&fps)->TabName, "DIAGNOSTIC");
    EXPECT_EQ(MemberInfoExtension::GetCustomAttributes<DebugValueColor>(&fps).size(), 3u);
    EXPECT_TRUE(fps.HasSetter);
}

TEST(DebugDeclarations, ADerivedPageListsItsOwnMembersFirstAndInheritedOnesKeepTheBaseName) {
    const PageDescriptor& derived = DerivedPage::Describe();
    EXPECT_EQ(derived.TypeName, "Velostra.DebugMenu.Testing.DerivedPage");
    EXPECT_EQ(Names(derived.Fields), (std::vector<std::string>{"Velostra.DebugMenu.Testing.DerivedPage.m_gems",
                                                                "Velostra.DebugMenu.Testing.BasePage.m_coins"}));
    // The override replaces the base's declaration; its records are found only with inherit.
    EXPECT_EQ(Names(derived.Properties), (std::vector<std::string>{"Velostra.DebugMenu.Testing.DerivedPage.Score"}));
    EXPECT_EQ(Names(derived.Methods), (std::vector<std::string>{"Velostra.DebugMenu.Testing.BasePage.Grant"}));
    const MemberInfo* score = derived.Properties[0].get();
    // The pin record sits on the base's declaration. With inherit the search goes on to it,
    // without inherit it stops at the override and finds nothing.
    EXPECT_TRUE(MemberInfoExtension::GetCustomAttribute<PinnedDebugItem>(score, true));
    EXPECT_FALSE(MemberInfoExtension::GetCustomAttribute<PinnedDebugItem>(score, false));
    // One record comes from the override and one from the base, so inheriting adds to the records
    // instead of replacing them.
    EXPECT_EQ(MemberInfoExtension::GetCustomAttributes<DebugValue>(score, true).size(), 2u);

    auto page = std::make_shared<DerivedPage>();
    page->m_coins = 7;
    page->m_gems = 3;
    const auto coins = std::dynamic_pointer_cast<IDebugValue>(ItemOf(page, "m_coins"));
    // The id names the declaring class, not the page's own type, so an inherited member keeps the
    // same id on each derived page. The value is still read from the derived object.
    EXPECT_EQ(coins->Id(), "Velostra.DebugMenu.Testing.BasePage.m_coins");
    EXPECT_EQ(coins->Value(), Value(7));
    EXPECT_EQ(std::dynamic_pointer_cast<IHardPinnable>(coins)->Priority(), 4u);
    EXPECT_EQ(std::dynamic_pointer_cast<IDebugValue>(ItemOf(page, "m_gems"))->Value(), Value(3));
    const auto derivedScore = std::dynamic_pointer_cast<BaseDebugValue>(ItemOf(page, "Score"));
    EXPECT_EQ(derivedScore->Value(), Value(2));
    EXPECT_TRUE(derivedScore->Pinned()) << "the base declaration's pin counts";
    EXPECT_EQ(derivedScore->ScreenPosition(), Engine::Vector2(0.1f, 0.2f));
}

TEST(DebugDeclarations, PinRecordsAndTheirAbsence) {
    // Each coordinate is limited to the range 0 to 1 separately, so 1.5 becomes 1 and -0.2 becomes
    // 0. A record without coordinates means pinned to the wireframe instead.
    const PinnedDebugItem outside(1.5f, -0.2f);
    EXPECT_EQ(outside.ScreenPosition, Engine::Vector2(1, 0));
    EXPECT_FALSE(outside.PinnedToWireframe);
    const PinnedDebugItem hard;
    EXPECT_EQ(hard.ScreenPosition, Engine::Vector2(0, 0));
    EXPECT_TRUE(hard.PinnedToWireframe);

    auto page = std::make_shared<ValuesPage>();
    const auto unpinned = std::dynamic_pointer_cast<BaseDebugValue>(ItemOf(page, "m_level"));
    EXPECT_FALSE(unpinned->Pinned());
    // Without a pin record the item is not pinned, yet it reports the hard-pinned kind and
    // position (0, 0). Being hard-pinned therefore says nothing about being pinned at the moment.
    EXPECT_TRUE(unpinned->IsHardPinned());
    EXPECT_FALSE(unpinned->IsUnpinnable());
    EXPECT_EQ(unpinned->ScreenPosition(), Engine::Vector2(0, 0));

    const auto action = std::dynamic_pointer_cast<IPinnable>(ItemOf(std::make_shared<ActionsPage>(), "Reset"));
    EXPECT_TRUE(action->Pinned());
    EXPECT_EQ(action->ScreenPosition(), Engine::Vector2(0.5f, 0.25f));
}

TEST(DebugDeclarations, PinStateFollowsTheRules) {
    auto page = std::make_shared<ValuesPage>();
    const auto item = std::dynamic_pointer_cast<BaseDebugValue>(ItemOf(page, "m_level"));
    std::vector<std::string> trace;
    auto pinned = item->PinnedEvent().Connect([&](bool value) { trace.push_back(value ? "pinned" : "unpinned"); });
    auto itemPinned = item->ItemPinnedEvent().Connect([&](IPinnableItem<IDebugValue>& which) {
        // The cast turns the item's pointer into its IDebugValue base before comparing, since
        // different bases of one object can have different addresses.
        trace.push_back(&which.Item() == static_cast<IDebugValue*>(item.get()) ? "item" : "other");
    });
    item->SetPinned(true);
    // Setting the same state again raises no event, which is why the trace holds one pair.
    item->SetPinned(true);
    item->SetIsUnpinnable(true);
    // Has no effect and raises nothing, because an item marked unpinnable while pinned stays
    // pinned.
    item->SetPinned(false);
    EXPECT_TRUE(item->Pinned());
    EXPECT_EQ(trace, (std::vector<std::string>{"pinned", "item"}));
    // The setter applies the same limits as the record: -3 becomes 0 while 0.4 is kept.
    item->SetScreenPosition({-3.0f, 0.4f});
    EXPECT_EQ(item->ScreenPosition(), Engine::Vector2(0.0f, 0.4f));
}

TEST(DebugDeclarations, ShortNames) {
    struct Case {
        const char* name;
        const char* given;
        const char* expected;
    } cases[] = {
        {"Player Level", "", "PL"}, {"FPS", "", "FPS"}, {"lives", "", "l"},
        {"Version", "v", "v"},      {"", "", ""},       {"été", "", "é"},
    };
    for (const Case& c : cases) {
        const FieldDebugValue item(ValuesPage::Describe().Find("m_level"),
                                   std::make_shared<DebugValue>(c.name, "", "Tab", "", c.given), {}, true, NoPriority);
        EXPECT_EQ(item.ShortName(), c.expected) << c.name;
    }
}

TEST(DebugDeclarations, TabNamesAreUpperCasedAndRequired) {
    EXPECT_EQ(DebugValue("Lives", "", "Economy").TabName, "ECONOMY");
    // Only the tab name is changed to capitals; the group name keeps its spelling.
    EXPECT_EQ(DebugMethod("Add", "", "economy", "Lives").GroupName, "Lives");
    // A local page that exists to supply a member for the builder. Its descriptor throws, as the
    // test needs none: the empty tab name has to be refused while the field is being declared.
    struct NamelessTab : BaseDebugClass {
        int m_value = 0;
        const PageDescriptor& Descriptor() const override { throw Engine::NotImplementedError(); }
    };
    EXPECT_THROW(PageBuilder<NamelessTab>().Field(HEX_DEBUG_MEMBER(NamelessTab::m_value), DebugValue("Value", "", "")),
                 Engine::ArgumentError);
}

TEST(DebugDeclarations, AnItemWithoutAMemberHasNoId) {
    // Building an item without a member is allowed; the error comes when the id is asked for,
    // since that is made from the member.
    const FieldDebugValue item(nullptr, std::make_shared<DebugValue>("Lost", "", "Tab"), {}, true, NoPriority);
    try {
        (void)item.Id();
        // Reached if Id returns normally, so a missing exception fails the test instead of passing
        // unnoticed.
        FAIL() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Failed get Id due to invalid MemberInfo.");
    }
}

} // namespace
} // namespace Velostra::DebugMenu
