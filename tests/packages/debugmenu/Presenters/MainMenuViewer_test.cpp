#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Storage/ISettingsStore.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"
#include "tests/packages/debugmenu/Presenters/PresenterPages.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

struct MainMenuViewerTest : PresenterTest {
    MainMenuViewerTest() {
        MainDebugMenuViewer& made = MenuTemplates::MainWindow(templates);
        viewer = Engine::Ref<MainDebugMenuViewer>(&Engine::GameObject::Instantiate(made, &CanvasRect()));
        menu->SetViewer(std::make_shared<MainDebugMenuScreen>(viewer));
    }
    std::vector<Engine::Ref<GroupPresenter>> ShownSections() const {
        std::vector<Engine::Ref<GroupPresenter>> shown;
        for (const auto& section : viewer->m_tabViewer->Viewers())
            if (section->IsShown()) shown.push_back(section);
        return shown;
    }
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
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(MainMenuViewerTest, StoredTabOutsideTheTabsFallsBackToTheFirstAndAChoiceIsKept) {
    runtime.Settings().SetInt(MainDebugMenu::PreviousSelectedTabId, 7);
    menu->Add(sections);
    menu->Add(single);
    menu->Add(rows);
    menu->Activate();

    ASSERT_EQ(Dropdown().Options().size(), 3u);
    EXPECT_EQ(Dropdown().Options()[0].text, "SECTIONS");
    EXPECT_EQ(Dropdown().Value(), 0);
    EXPECT_EQ(ShownTab(), "SECTIONS");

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
    EXPECT_EQ(ShownRows(freeItems), 3);
    EXPECT_EQ(freeItems.GetTransform().GetSiblingIndex(), freeItems.GetTransform().Parent()->ChildCount() - 1);
    EXPECT_TRUE(freeItems.m_refresher->IsRefreshing());

    const Engine::Ref<GroupPresenter> beta = shown[1];
    beta->m_toggle->SetIsOn(false);
    ASSERT_TRUE(beta->m_itemsViewer->IsShown());
    EXPECT_EQ(ShownRows(*beta->m_itemsViewer), 2) << "a value and an action";
    EXPECT_TRUE(beta->m_itemsViewer->m_refresher->IsRefreshing());
    sections->m_beta = 33;
    driver.Step();
    EXPECT_EQ(beta->m_itemsViewer->m_valueViewers[0]->m_inputField->GetText(), "33") << "an open section follows the game";
    beta->m_toggle->SetIsOn(true);
    EXPECT_FALSE(beta->m_itemsViewer->m_refresher->IsRefreshing());
    EXPECT_TRUE(beta->m_itemsViewer->m_refresher->Refreshables().empty());
}

TEST_F(MainMenuViewerTest, TheOnlyGroupOfATabWithoutFreeItemsOpens) {
    menu->Add(single);
    menu->Activate();
    const auto shown = ShownSections();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0]->m_toggle->IsOn());
    EXPECT_EQ(ShownRows(*shown[0]->m_itemsViewer), 2);
    EXPECT_FALSE(viewer->m_tabViewer->m_itemsViewer->IsShown());
}

TEST_F(MainMenuViewerTest, APageAddedWhileOpenKeepsTheTabAndCollapsesItsSections) {
    menu->Add(sections);
    menu->Activate();
    ShownSections()[0]->Expand();
    menu->Add(single);
    EXPECT_EQ(Dropdown().Options().size(), 2u);
    EXPECT_EQ(ShownTab(), "SECTIONS");
    for (const auto& section : ShownSections()) EXPECT_TRUE(section->m_toggle->IsOn());
    EXPECT_EQ(viewer->m_tabViewer->Viewers().Count(), 2) << "sections are pooled";
}

TEST_F(MainMenuViewerTest, CloseDeactivatesTheMenuAndCollapseKeepsTheTab) {
    menu->Add(sections);
    menu->Activate();
    viewer->m_collapseButton->onClick.Invoke();
    EXPECT_TRUE(viewer->IsCollapsed());
    EXPECT_EQ(viewer->m_header->Alpha(), 0.5f);
    EXPECT_EQ(ShownTab(), "SECTIONS");
    viewer->m_closeButton->onClick.Invoke();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    menu->Activate();
    EXPECT_FALSE(viewer->IsCollapsed()) << "shown again, expanded";
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
