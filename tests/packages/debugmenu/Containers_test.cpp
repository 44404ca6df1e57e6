/*
 * Covers the containers behind the menu: groups that hold items, tabs that sort items into named
 * groups or a free list, and the collection of tabs. Items are shared pointers, so one item can
 * sit in several containers at once. The tests also fix which operations create, empty or drop a
 * container.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/debugmenu/Core/Containers/Tab.h"
#include "packages/debugmenu/Core/Items/BaseDebugValue.h"
#include "tests/packages/debugmenu/TestPages.h"

namespace Velostra::DebugMenu {
namespace {

ItemPtr NewItem(const char* name) {
    // Each item describes the same member and has no owning page, only the name differs. Since a
    // group accepts two of them side by side, it does not treat items of the same member as
    // duplicates.
    return std::make_shared<FieldDebugValue>(Testing::ValuesPage::Describe().Find("m_level"),
                                             std::make_shared<DebugValue>(name, "", "Tab"), std::weak_ptr<BaseDebugClass>{},
                                             true, NoPriority);
}

TEST(DebugContainers, GroupsHoldEachItemOnceInOrder) {
    Group group("Lives");
    const ItemPtr a = NewItem("a"), b = NewItem("b");
    group.Add(a);
    group.Add(b);
    group.Add(a);
    EXPECT_EQ(group.Count(), 2u);
    EXPECT_EQ(std::vector<ItemPtr>(group.begin(), group.end()), (std::vector<ItemPtr>{a, b}));
    EXPECT_TRUE(group.Remove(a));
    EXPECT_FALSE(group.Remove(a));
    EXPECT_FALSE(group.Contains(a));
    EXPECT_FALSE(group.IsReadOnly());
}

TEST(DebugContainers, CopyToChecksItsDestination) {
    Group group("g");
    const ItemPtr a = NewItem("a"), b = NewItem("b");
    group.Add(a);
    group.Add(b);
    std::vector<ItemPtr> destination(3);
    // Two items copied from index 1 just fill the three slots, and slot 0 keeps its null.
    group.CopyTo(&destination, 1);
    EXPECT_EQ(destination, (std::vector<ItemPtr>{nullptr, a, b}));

    // Catches the common base type, so the wording can be compared apart from the exact error
    // type, which the EXPECT_THROW lines check.
    const auto message = [&](std::vector<ItemPtr>* array, int index) -> std::string {
        try {
            group.CopyTo(array, index);
        } catch (const Engine::ArgumentError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_NE(message(nullptr, 0).find("'array'"), std::string::npos);
    EXPECT_THROW(group.CopyTo(nullptr, 0), Engine::ArgumentNullError);
    EXPECT_NE(message(&destination, -1).find("'arrayIndex'"), std::string::npos);
    EXPECT_THROW(group.CopyTo(&destination, -1), Engine::ArgumentOutOfRangeError);
    // Index 2 leaves one slot for two items. Index 7 lies past the end but gets the same message,
    // since just a negative index counts as out of range.
    EXPECT_EQ(message(&destination, 2), "Not enough elements after index in the destination array.");
    EXPECT_EQ(message(&destination, 7), "Not enough elements after index in the destination array.");
}

TEST(DebugContainers, TabsFileItemsIntoGroupsAndFreeItems) {
    TabsContainer tabs;
    Tab& tab = tabs["X"];
    // Indexing creates a missing tab and returns the existing one afterwards, so the count stays
    // at 1.
    EXPECT_EQ(&tabs["X"], &tab);
    EXPECT_EQ(tabs.GetCount(), 1u);
    const ItemPtr free = NewItem("free"), grouped = NewItem("grouped");
    tab.Add(free, "");
    tab.Add(grouped, "Lives");
    tab.Add(grouped, "Lives");
    // Iterating a tab yields its named groups; the free items are reached separately and are not
    // counted here.
    ASSERT_EQ(std::distance(tab.begin(), tab.end()), 1);
    EXPECT_EQ((*tab.begin())->Name(), "Lives");
    EXPECT_EQ((*tab.begin())->Count(), 1u);
    EXPECT_EQ(tab.FreeItems().Name(), "Free items");
    EXPECT_TRUE(tab.FreeItems().Contains(free));
    EXPECT_FALSE((*tab.begin())->Contains(free));

    tab.Remove(grouped, "Lives");
    // Naming an unknown group neither creates it nor touches the free list, even though the item
    // is in there.
    tab.Remove(free, "Missing");
    EXPECT_EQ(std::distance(tab.begin(), tab.end()), 1) << "emptied groups stay";
    EXPECT_TRUE(tab.FreeItems().Contains(free));
    tabs["Y"].Add(grouped, "G");
    // Clear empties the groups but keeps tabs and groups in place, so the first group of "Y" can
    // still be read and has count 0. Remove drops the tab itself.
    tabs.Clear();
    EXPECT_EQ((*tabs["Y"].begin())->Count(), 0u);
    tabs.Remove("X");
    EXPECT_EQ(tabs.GetCount(), 1u);
    EXPECT_EQ((*tabs.begin())->Name(), "Y");
}

} // namespace
} // namespace Velostra::DebugMenu
