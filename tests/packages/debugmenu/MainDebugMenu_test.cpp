/*
 * Checks the registry behind the menu: how pages turn into tabs, groups and items, when Changed is
 * raised, how the selected tab is stored and when the viewer is called. The small pages at the top
 * each bring one kind of declaration, such as an unmarked field or a property that throws. Tests
 * add and remove them and compare the running count in changes with the text that Layout makes of
 * the tabs. The last test lets a container do the registering, and so depends on the order in
 * which it initializes and disposes its objects.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "packages/debugmenu/Core/Desktop/DesktopDebugMenu.h"
#include "packages/debugmenu/Core/Items/BaseDebugValue.h"
#include "packages/debugmenu/Core/Items/DebugMethodItem.h"
#include "packages/debugmenu/Core/Items/ObservableDebugValue.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/debugmenu/RecordingSettingsStore.h"
#include "tests/packages/debugmenu/RecordingViewers.h"
#include "tests/packages/debugmenu/TestPages.h"

namespace Velostra::DebugMenu {
namespace {

using namespace Testing;

// The field is described but carries no DebugValue, so the page registers without producing an
// item.
struct EmptyPage final : BaseDebugClass {
    int m_unmarked = 0;
    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor = PageBuilder<EmptyPage>().Field(HEX_DEBUG_MEMBER(EmptyPage::m_unmarked)).Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// The action is declared before the value on purpose: the menu is expected to list the value first
// all the same.
struct LivesPage final : BaseDebugClass {
    int m_lives = 3;
    void AddLives() { ++m_lives; }
    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor =
            PageBuilder<LivesPage>()
                .Method(HEX_DEBUG_MEMBER(LivesPage::AddLives), DebugMethod("Add lives", "", "Economy", "Lives"))
                .Field(HEX_DEBUG_MEMBER(LivesPage::m_lives), DebugValue("Lives amount", "", "Economy", "Lives"))
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// No group is given, so the item lands among the free items of its tab.
struct LevelPage final : BaseDebugClass {
    int m_level = 1;
    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor =
            PageBuilder<LevelPage>().Field(HEX_DEBUG_MEMBER(LevelPage::m_level), DebugValue("Level", "", "Level")).Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// Spells the tab LEVEL where LevelPage writes Level; both must end up in one tab, whose name is
// shown in capitals.
struct OtherLevelPage final : BaseDebugClass {
    int m_moves = 1;
    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor =
            PageBuilder<OtherLevelPage>()
                .Field(HEX_DEBUG_MEMBER(OtherLevelPage::m_moves), DebugValue("Moves", "", "LEVEL", "Moves"))
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// The readable field is declared ahead of the throwing property, so the test can tell whether a
// failure also discards the items made before it.
struct BrokenPage final : BaseDebugClass {
    int m_fine = 0;
    int Broken() const { throw std::runtime_error("no level loaded"); }
    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor = PageBuilder<BrokenPage>()
                                                     .Field(HEX_DEBUG_MEMBER(BrokenPage::m_fine), DebugValue("Fine", "", "Broken"))
                                                     .Property(HEX_DEBUG_MEMBER(BrokenPage::Broken), DebugValue("Broken", "", "Broken"))
                                                     .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// The field holds an ObservableValue instead of a plain int, and carries a colour and a pin to
// show which of the two takes effect.
struct ObservedPage final : BaseDebugClass {
    std::shared_ptr<ObservableValue<int>> m_observed = std::make_shared<ObservableValue<int>>(nullptr, std::weak_ptr<BaseDebugClass>{});
    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor =
            PageBuilder<ObservedPage>()
                .Field(HEX_DEBUG_MEMBER(ObservedPage::m_observed), DebugValue("Observed", "", "Values"),
                       DebugValueColor(Colors::Red, 0, 10), PinnedDebugItem())
                .Build();
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

// Flattens the tabs to tab/group/item lines, groups first and free items after them with the group
// part left out, as in LEVEL//Level. An empty tab gives no line, so tests that care about it also
// check GetCount.
std::vector<std::string> Layout(TabsContainer& tabs) {
    std::vector<std::string> lines;
    for (const auto& tab : tabs) {
        for (const auto& group : *tab)
            for (const auto& item : *group) lines.push_back(tab->Name() + "/" + group->Name() + "/" + item->Name());
        for (const auto& item : tab->FreeItems()) lines.push_back(tab->Name() + "//" + item->Name());
    }
    return lines;
}

struct MainDebugMenuTest : Engine::Testing::EngineTest {
    std::shared_ptr<RecordingSettingsStore> settings = std::make_shared<RecordingSettingsStore>();
    MainDebugMenu menu;
    int changes = 0;
    // Declared after menu and changes because members are built in that order: both must exist
    // before the handler is connected, and the connection is destroyed before them.
    Engine::Connection heard = menu.Changed().Connect([this] { ++changes; });

    MainDebugMenuTest() { runtime.SetSettings(settings); }
};

TEST_F(MainDebugMenuTest, RegistrationFilesItemsByTabAndGroupAndRaisesChangedOncePerOperation) {
    // A page without items still counts as one completed operation and raises Changed.
    menu.Add(std::make_shared<EmptyPage>());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(menu.Tabs().GetCount(), 0u) << "no marked member, no tab";

    auto lives = std::make_shared<LivesPage>();
    menu.Add(lives);
    menu.Add(std::make_shared<LevelPage>());
    menu.Add(std::make_shared<OtherLevelPage>());
    EXPECT_EQ(changes, 4);
    // Moves precedes Level although its page was added later, because groups are listed before
    // free items.
    EXPECT_EQ(Layout(menu.Tabs()), (std::vector<std::string>{"ECONOMY/Lives/Lives amount", "ECONOMY/Lives/Add lives",
                                                             "LEVEL/Moves/Moves", "LEVEL//Level"}));
    // The first star gives the pointer to the group, the second the group itself.
    const auto& group = **menu.Tabs()["ECONOMY"].begin();
    std::vector<std::string> shortNames;
    for (const auto& item : group) shortNames.push_back(item->ShortName());
    EXPECT_EQ(shortNames, (std::vector<std::string>{"L", "A"}));

    menu.Remove(*lives);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(Layout(menu.Tabs()), (std::vector<std::string>{"LEVEL/Moves/Moves", "LEVEL//Level"}));
    EXPECT_EQ(menu.Tabs().GetCount(), 2u) << "emptied tabs stay";
    // The second removal of the same page finds nothing, and ActionsPage was never added, so the
    // count stays at 5.
    menu.Remove(*lives);
    menu.Remove(ActionsPage());
    EXPECT_EQ(changes, 5) << "removing what is not registered raises nothing";
}

TEST_F(MainDebugMenuTest, ASecondPageOfATypeFailsAndRemovingItRemovesTheFirst) {
    auto first = std::make_shared<LivesPage>();
    auto second = std::make_shared<LivesPage>();
    menu.Add(first);
    // Written out instead of EXPECT_THROW so that the message can be compared too; FAIL covers the
    // case where nothing is thrown.
    try {
        menu.Add(second);
        FAIL() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The instance with type Velostra.DebugMenu.(anonymous namespace).LivesPage already added.");
    }
    EXPECT_EQ(changes, 1);
    // The second page still holds 3, so reading 8 through the item proves that it is bound to the
    // first.
    first->m_lives = 8;
    const auto amount = std::dynamic_pointer_cast<IDebugValue>(*(*menu.Tabs()["ECONOMY"].begin())->begin());
    EXPECT_EQ(amount->Value(), Value(8)) << "the first page keeps its items";

    // Pages are matched by type, not by address: the second was refused, yet naming it removes the
    // first.
    menu.Remove(*second);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Layout(menu.Tabs()).empty());
}

TEST_F(MainDebugMenuTest, ItemKindsFollowTheMembers) {
    auto values = std::make_shared<ValuesPage>();
    auto observed = std::make_shared<ObservedPage>();
    menu.Add(values);
    menu.Add(observed);
    ValuesPage::s_launches = 4;
    std::shared_ptr<IDebugValue> launches, lives, item;
    // Items are picked by name, which keeps the test independent of their order in the tab.
    for (const auto& free : menu.Tabs()["VALUES"].FreeItems()) {
        if (free->Name() == "Launches") launches = std::dynamic_pointer_cast<IDebugValue>(free);
        if (free->Name() == "lives") lives = std::dynamic_pointer_cast<IDebugValue>(free);
        if (free->Name() == "Observed") item = std::dynamic_pointer_cast<IDebugValue>(free);
    }
    values.reset();
    EXPECT_EQ(launches->Value(), Value(4)) << "a static field reads without its page";
    EXPECT_TRUE(std::dynamic_pointer_cast<PropertyDebugValue>(lives));
    const auto observable = std::dynamic_pointer_cast<ObservableDebugValue>(item);
    ASSERT_TRUE(observable);
    // The declared DebugValueColor has no effect on an observable item.
    EXPECT_FALSE(std::dynamic_pointer_cast<IColorable>(item));
    // The pin comes from the declaration at registration; no overlay takes part in this test.
    EXPECT_TRUE(observable->Pinned());
    EXPECT_TRUE(observable->IsHardPinned());
    EXPECT_TRUE(observable->IsUnpinnable());
    observed->m_observed->SetTypedValue(6);
    EXPECT_EQ(item->Value(), Value(6));
    // The static field outlives the test, so it is put back to 0 for whichever test uses
    // ValuesPage next.
    ValuesPage::s_launches = 0;
}

TEST_F(MainDebugMenuTest, AMemberThatFailsToReadRegistersNothing) {
    auto broken = std::make_shared<BrokenPage>();
    // Registering reads the values, so the property throws in here. The error is logged and not
    // passed on, and it undoes the whole page: not even the tab for the readable field remains.
    menu.Add(broken);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(menu.Tabs().GetCount(), 0u);
    // The log has to name the page, the member and the reason, or the failure could not be traced
    // from it.
    EXPECT_TRUE(log->Contains("BrokenPage"));
    EXPECT_TRUE(log->Contains("Broken"));
    EXPECT_TRUE(log->Contains("no level loaded"));
    // The failed page leaves the menu usable for the next one.
    menu.Add(std::make_shared<LivesPage>());
    EXPECT_EQ(changes, 1);
    menu.Remove(*broken);
    EXPECT_EQ(changes, 1) << "the failed page was never registered";
}

TEST_F(MainDebugMenuTest, TheSelectedTabIsReadOnceAndCheckedAtThatRead) {
    // No tab has index 7 once the pages are added, so the first read answers 0 instead.
    settings->SetInt("DebugMenuSelectedTab", 7);
    menu.Add(std::make_shared<LivesPage>());
    menu.Add(std::make_shared<LevelPage>());
    menu.Add(std::make_shared<ValuesPage>());
    settings->calls.clear();
    EXPECT_EQ(menu.SelectedTab(), 0);
    menu.SetSelectedTab(2);
    EXPECT_EQ(settings->GetInt("DebugMenuSelectedTab", 0), 2);
    // Empties the record so that only the two reads below could add to it; the index just set must
    // be answered from memory.
    settings->calls.clear();
    EXPECT_EQ(menu.SelectedTab(), 2);
    EXPECT_EQ(menu.SelectedTab(), 2);
    EXPECT_TRUE(settings->calls.empty());

    // A new menu has nothing in memory and must go to the store, where it finds the 2 written
    // above. Its pages are added before SelectedTab is called because the index is checked against
    // the tabs present at that moment.
    MainDebugMenu again;
    again.Add(std::make_shared<LivesPage>());
    again.Add(std::make_shared<LevelPage>());
    again.Add(std::make_shared<ValuesPage>());
    EXPECT_EQ(again.SelectedTab(), 2) << "a stored index inside the tabs is kept";
}

TEST_F(MainDebugMenuTest, TheViewerIsAskedOnlyWhenThereIsOne) {
    // The fixture's menu has no viewer, yet its state and its events must work as usual.
    menu.Activate();
    EXPECT_TRUE(menu.IsActive());
    int deactivated = 0;
    auto onDeactivated = menu.DeactivatedEvent().Connect([&] { ++deactivated; });
    menu.Deactivate();
    EXPECT_FALSE(menu.IsActive());
    EXPECT_EQ(deactivated, 1);

    auto viewer = std::make_shared<RecordingMainViewer>();
    MainDebugMenu shown(viewer);
    shown.Activate();
    shown.Activate();
    shown.Deactivate();
    // Unlike the overlay, the main menu passes a repeated Activate on to the viewer.
    EXPECT_EQ(viewer->calls, (std::vector<std::string>{"Show", "Show", "Hide true"}));
}

TEST_F(MainDebugMenuTest, PagesRegisterThroughTheContainersHooks) {
    auto viewer = std::make_shared<RecordingDesktopViewer>();
    // Both pointers live outside the block, so the objects can still be inspected after the
    // container is destroyed.
    std::shared_ptr<MainDebugMenu> main;
    std::shared_ptr<DesktopDebugMenu> desktop;
    {
        Engine::DiContainer container;
        // Both types resolve to one shared instance, so the page registers with the same menu that
        // the overlay follows.
        container.Bind<MainDebugMenu, IDebugObjectsContainer>().To<MainDebugMenu>().AsSingle();
        container.Bind<IDesktopDebugMenuViewer>().FromInstance(viewer);
        // Bound before the page on purpose: the execution order puts it after the page.
        container.Bind<Engine::IInitializable, Engine::IDisposable, DesktopDebugMenu>().To<DesktopDebugMenu>().AsSingle();
        container.BindExecutionOrder<DesktopDebugMenu>(100);
        container.Bind<Engine::IInitializable, Engine::IDisposable, FpsDebugClass>().To<FpsDebugClass>().AsSingle();
        // The page adds itself to the menu first, then the overlay starts and finds it there.
        container.Initialize();
        main = container.Resolve<MainDebugMenu>();
        desktop = container.Resolve<DesktopDebugMenu>();
        ASSERT_EQ(desktop->PinnedValues().size(), 1u);
        EXPECT_EQ(desktop->PinnedValues()[0]->Item().Id(), "Velostra.DebugMenu.FpsDebugClass.Fps");
    }
    EXPECT_TRUE(Layout(main->Tabs()).empty()) << "the page left with its context";
    // Disposal runs the other way round: the overlay lets go before the page leaves, so it keeps
    // its last list. Had the page gone first, a rebuild would have left 0 here.
    EXPECT_EQ(desktop->PinnedValues().size(), 1u) << "the overlay stopped following first";
}

} // namespace
} // namespace Velostra::DebugMenu
