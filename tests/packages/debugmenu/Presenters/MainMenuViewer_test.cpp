/*
 * Drives the main debug menu through its real viewer and checks which tab, sections and rows end
 * up shown. The fixture instantiates the window from a template, wraps it in a screen and hands
 * that to the menu; the tests then add pages or tabs and work the dropdown, toggles and buttons as
 * a user would. The checks read the presenters' members directly, so they depend on the nesting: a
 * tab viewer holds section presenters and a list of free items, and each section holds a list of
 * its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Storage/ISettingsStore.h"
#include "packages/debugmenu/Core/Containers/Tab.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"
#include "tests/packages/debugmenu/Presenters/PresenterPages.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

// A value of a page that the test can hide and show again.
class HideableValue final : public IDebugValue {
public:
    explicit HideableValue(std::shared_ptr<IDebugValue> inner) : m_inner(std::move(inner)) {}
    // The flag is written before the event fires, so a handler that asks ShouldShow() already gets
    // the new state. The event fires on each call, even when the state stays the same.
    void SetShown(bool shown) {
        m_shown = shown;
        m_shouldShowChanged.Invoke(shown);
    }
    Engine::Event<const std::string&>& NameChangedEvent() override { return m_inner->NameChangedEvent(); }
    Engine::Event<const std::string&>& DescriptionChangedEvent() override { return m_inner->DescriptionChangedEvent(); }
    // Visibility is answered from this wrapper's own flag and event, while name, type and value go
    // to m_inner. A handler attached to the inner item's ShouldShowChangedEvent() hears nothing of
    // SetShown().
    Engine::Event<bool>& ShouldShowChangedEvent() override { return m_shouldShowChanged; }
    std::string Id() const override { return m_inner->Id(); }
    std::string Name() const override { return m_inner->Name(); }
    std::string ShortName() const override { return m_inner->ShortName(); }
    std::string Description() const override { return m_inner->Description(); }
    bool ShouldShow() const override { return m_shown; }
    Engine::Event<const DebugMenu::Value&>& ValueChangedEvent() override { return m_inner->ValueChangedEvent(); }
    bool ReadOnly() const override { return m_inner->ReadOnly(); }
    const DeclaredType* ValueType() const override { return m_inner->ValueType(); }
    DebugMenu::Value Value() const override { return m_inner->Value(); }
    void SetValue(const DebugMenu::Value& value) override { m_inner->SetValue(value); }

private:
    std::shared_ptr<IDebugValue> m_inner;
    // Starts hidden, so a wrapped item needs SetShown(true) before it asks to be visible.
    bool m_shown = false;
    Engine::Event<bool> m_shouldShowChanged;
};

struct MainMenuViewerTest : PresenterTest {
    // The base fixture and the members below are built before this body runs, so templates and
    // menu are ready here. The window made under the inactive holder serves only as the template;
    // the copy under the canvas is the one the menu drives.
    MainMenuViewerTest() {
        MainDebugMenuViewer& made = MenuTemplates::MainWindow(templates);
        viewer = Engine::Ref<MainDebugMenuViewer>(&Engine::GameObject::Instantiate(made, &CanvasRect()));
        menu->SetViewer(std::make_shared<MainDebugMenuScreen>(viewer));
    }
    // The pool may hold sections that are not in use, so IsShown() filters them out. The pool's
    // order is kept, and the tests index by it.
    std::vector<Engine::Ref<GroupPresenter>> ShownSections() const {
        std::vector<Engine::Ref<GroupPresenter>> shown;
        for (const auto& section : viewer->m_tabViewer->Viewers())
            if (section->IsShown()) shown.push_back(section);
        return shown;
    }
    // Counts by the presenter's IsShown(), not by whether its object is active: a row bound to a
    // hidden item still counts.
    static int ShownRows(const DebugItemsPresenter& items) {
        int shown = 0;
        for (const auto& row : items.m_valueViewers) shown += row->IsShown() ? 1 : 0;
        for (const auto& row : items.m_methodViewers) shown += row->IsShown() ? 1 : 0;
        return shown;
    }
    Engine::TextDropdown& Dropdown() { return *viewer->m_tabSelectorViewer->m_dropdown; }
    std::string ShownTab() { return viewer->m_tabViewer->Target() ? viewer->m_tabViewer->Target()->Name() : ""; }

    std::shared_ptr<MainDebugMenu> menu = std::make_shared<MainDebugMenu>();
    Engine::Ref<MainDebugMenuViewer> viewer;
    // The pages stay reachable here after they are added, so a test can change a member such as
    // sections->m_beta and watch the menu follow.
    std::shared_ptr<PresenterSectionsPage> sections = std::make_shared<PresenterSectionsPage>();
    std::shared_ptr<PresenterSingleGroupPage> single = std::make_shared<PresenterSingleGroupPage>();
    std::shared_ptr<PresenterRowsPage> rows = std::make_shared<PresenterRowsPage>();
};

TEST_F(MainMenuViewerTest, MenuWithoutTabsShowsAnEmptyDropdownAndNoTab) {
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf()) << "hidden until the menu is activated";
    menu->Activate();
    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Dropdown().Options().empty());
    EXPECT_FALSE(viewer->m_tabViewer->IsShown());
    // A menu without tabs is a valid state, so opening it must not log an error either.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(MainMenuViewerTest, StoredTabOutsideTheTabsFallsBackToTheFirstAndAChoiceIsKept) {
    // Three pages give three tabs with indices 0 to 2, so the stored 7 matches none and index 0 is
    // used.
    runtime.Settings().SetInt(MainDebugMenu::PreviousSelectedTabId, 7);
    menu->Add(sections);
    menu->Add(single);
    menu->Add(rows);
    menu->Activate();

    ASSERT_EQ(Dropdown().Options().size(), 3u);
    // The page declares its tab as "Sections"; the upper case is added on the way to the dropdown
    // and to the tab's name.
    EXPECT_EQ(Dropdown().Options()[0].text, "SECTIONS");
    EXPECT_EQ(Dropdown().Value(), 0);
    EXPECT_EQ(ShownTab(), "SECTIONS");

    // Index 2 is the third page. The shown tab and the stored index must both follow at once, with
    // 2 replacing the 7.
    Dropdown().SetValue(2);
    EXPECT_EQ(ShownTab(), "ROWS");
    EXPECT_EQ(runtime.Settings().GetInt(MainDebugMenu::PreviousSelectedTabId), 2);
    menu->Deactivate();
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    menu->Activate();
    EXPECT_EQ(ShownTab(), "ROWS");
    EXPECT_EQ(Dropdown().Value(), 2);
}

TEST_F(MainMenuViewerTest, SectionsStartCollapsedAboveTheFreeItems) {
    menu->Add(sections);
    menu->Activate();
    const auto shown = ShownSections();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->m_nameText->GetText(), "Alpha");
    EXPECT_EQ(shown[1]->m_nameText->GetText(), "Beta");
    for (const auto& section : shown) {
        EXPECT_TRUE(section->m_toggle->IsOn()) << "on means collapsed";
        EXPECT_FALSE(section->m_itemsViewer->IsShown());
        EXPECT_FALSE(section->m_itemsViewer->GetGameObject().ActiveSelf());
    }
    const DebugItemsPresenter& freeItems = *viewer->m_tabViewer->m_itemsViewer;
    // These are m_freeOne, m_freeTwo and m_freeThree; the items of Alpha and Beta belong to their
    // sections' lists.
    EXPECT_EQ(ShownRows(freeItems), 3);
    // Being the last child is what puts the free items below the sections when children are laid
    // out in order.
    EXPECT_EQ(freeItems.GetTransform().GetSiblingIndex(), freeItems.GetTransform().Parent()->ChildCount() - 1);
    EXPECT_TRUE(freeItems.m_refresher->IsRefreshing());

    const Engine::Ref<GroupPresenter> beta = shown[1];
    // Off means open, so clearing the toggle is what binds Beta's items to its list.
    beta->m_toggle->SetIsOn(false);
    ASSERT_TRUE(beta->m_itemsViewer->IsShown());
    EXPECT_EQ(ShownRows(*beta->m_itemsViewer), 2) << "a value and an action";
    EXPECT_TRUE(beta->m_itemsViewer->m_refresher->IsRefreshing());
    // This writes a plain member and raises no event, so only the refresher can carry 33 to the
    // input field, which it does on the next step.
    sections->m_beta = 33;
    driver.Step();
    EXPECT_EQ(beta->m_itemsViewer->m_valueViewers[0]->m_inputField->GetText(), "33") << "an open section follows the game";
    beta->m_toggle->SetIsOn(true);
    EXPECT_FALSE(beta->m_itemsViewer->m_refresher->IsRefreshing());
    // Stopping is not enough: rows left registered would still be there when the section opens
    // again.
    EXPECT_TRUE(beta->m_itemsViewer->m_refresher->Refreshables().empty());
}

TEST_F(MainMenuViewerTest, TheOnlyGroupOfATabWithoutFreeItemsOpens) {
    menu->Add(single);
    menu->Activate();
    const auto shown = ShownSections();
    ASSERT_EQ(shown.size(), 1u);
    // Off means expanded. Both values sit in the group "Only" and nothing lies outside it, so
    // there is no choice to leave to the user.
    EXPECT_FALSE(shown[0]->m_toggle->IsOn());
    EXPECT_EQ(ShownRows(*shown[0]->m_itemsViewer), 2);
    EXPECT_FALSE(viewer->m_tabViewer->m_itemsViewer->IsShown());
}

TEST_F(MainMenuViewerTest, APageAddedWhileOpenKeepsTheTabAndCollapsesItsSections) {
    menu->Add(sections);
    menu->Activate();
    // Opened by hand so that the collapsed state checked below is a real change and not just the
    // starting one.
    ShownSections()[0]->Expand();
    menu->Add(single);
    EXPECT_EQ(Dropdown().Options().size(), 2u);
    EXPECT_EQ(ShownTab(), "SECTIONS");
    for (const auto& section : ShownSections()) EXPECT_TRUE(section->m_toggle->IsOn());
    // Alpha and Beta are shown a second time after the page is added; new presenters for them
    // would raise this count to 4.
    EXPECT_EQ(viewer->m_tabViewer->Viewers().Count(), 2) << "sections are pooled";
}

TEST_F(MainMenuViewerTest, CloseDeactivatesTheMenuAndCollapseKeepsTheTab) {
    menu->Add(sections);
    menu->Activate();
    // Collapsing changes only the window: the header fades to half and the tab stays bound.
    viewer->m_collapseButton->onClick.Invoke();
    EXPECT_TRUE(viewer->IsCollapsed());
    EXPECT_EQ(viewer->m_header->Alpha(), 0.5f);
    EXPECT_EQ(ShownTab(), "SECTIONS");
    // Closing has to reach the menu itself, so IsActive() is checked as well as the window's
    // object.
    viewer->m_closeButton->onClick.Invoke();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    menu->Activate();
    EXPECT_FALSE(viewer->IsCollapsed()) << "shown again, expanded";
}

TEST_F(MainMenuViewerTest, HiddenItemsOpenNoSectionButKeepTheirFreeRows) {
    menu->Activate();
    auto hiddenCount = std::make_shared<HideableValue>(PresenterValueOf(rows, "m_count"));
    auto hiddenFlag = std::make_shared<HideableValue>(PresenterValueOf(rows, "m_flag"));

    // One group, every item hidden, no free items: no section, nothing opened.
    Tab grouped("GROUPED");
    grouped.Add(hiddenCount, "Only");
    grouped.Add(hiddenFlag, "Only");
    viewer->m_tabViewer->Show(&grouped);
    EXPECT_TRUE(ShownSections().empty());
    EXPECT_FALSE(viewer->m_tabViewer->m_itemsViewer->IsShown());

    // Free items, every one hidden: the list is shown, each row bound with its content hidden
    // until its item asks to be shown.
    Tab loose("FREE");
    loose.Add(hiddenCount, "");
    loose.Add(hiddenFlag, "");
    viewer->m_tabViewer->Show(&loose);
    const DebugItemsPresenter& freeItems = *viewer->m_tabViewer->m_itemsViewer;
    ASSERT_TRUE(freeItems.IsShown());
    // Both rows count as shown although nothing of them is visible: being bound to an item is
    // separate from being active.
    ASSERT_EQ(ShownRows(freeItems), 2);
    const Engine::Ref<DebugValuePresenter> row = freeItems.m_valueViewers[0];
    EXPECT_FALSE(row->GetGameObject().ActiveSelf());
    // The row listens to the item's event, so it appears without another Show(). The text "5" is
    // the starting value of m_count.
    hiddenCount->SetShown(true);
    EXPECT_TRUE(row->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->m_inputField->GetText(), "5");
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
