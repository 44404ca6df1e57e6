/*
 * Wakes presenters that lack references their templates normally fill in, and checks that they
 * report the gap and go on with what they have. Objects are kept inactive while components and
 * references are set, so that activating them runs the wake-up checks at a chosen moment. Where
 * errors matter, the log is cleared just before the step under test and read back through
 * Errors(), so older entries do not count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ui/TextGraphic.h"
#include "packages/debugmenu/Core/Containers/Tab.h"
#include "packages/debugmenu/Core/Presenters/DebugItemsPresenter.h"
#include "packages/debugmenu/Core/Presenters/DebugMethodPresenter.h"
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"
#include "packages/debugmenu/Core/Presenters/DesktopValueViewer.h"
#include "packages/debugmenu/Core/Presenters/GroupPresenter.h"
#include "packages/debugmenu/Core/Presenters/MethodPresenterModifier.h"
#include "packages/debugmenu/Core/Presenters/ParameterPresenter.h"
#include "packages/debugmenu/Core/Presenters/TabPresenter.h"
#include "packages/debugmenu/Core/Presenters/TabSelectorPresenter.h"
#include "packages/debugmenu/Core/Presenters/Templates/ItemTemplates.h"
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"
#include "tests/packages/debugmenu/Presenters/PresenterPages.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

struct WakeUpChecksTest : PresenterTest {
    // Keeps the order in which the errors were logged, so comparing the result checks the order as
    // well. The log itself is left as it is; only Clear() starts a new count.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) errors.push_back(entry.message);
        return errors;
    }
};

// A presenter woken without the references its template gives it reports each missing one,
// in the order of its checks, and stays hidden.
TEST_F(WakeUpChecksTest, EachMissingReferenceIsReportedWhenThePresenterWakes) {
    struct Case {
        const char* presenter;
        // AddComponent takes the presenter's type as a template argument, so each case wraps its
        // own call in a function to fit into one table.
        std::function<void(Engine::GameObject&)> add;
        std::vector<std::string> errors;
    };
    // The messages are compared letter for letter, spelling and prefix included. The prefix need
    // not match the presenter: the items list reports as "GroupViewer". A value row reports its
    // two controls and then the name text of the base item, while a parameter row reports only the
    // two controls.
    const Case cases[] = {
        {"value row", [](Engine::GameObject& o) { o.AddComponent<DebugValuePresenter>(); },
         {"DebugValueViewer: invalid value of input field", "DebugValueViewer: invalid value of toggle",
          "BaseDebugItemViewer: invalid value of the NameText"}},
        {"action row", [](Engine::GameObject& o) { o.AddComponent<DebugMethodPresenter>(); },
         {"BaseDebugItemViewer: invalid value of the NameText"}},
        {"parameter row", [](Engine::GameObject& o) { o.AddComponent<ParameterPresenter>(); },
         {"DebugValueViewer: invalid value of input field", "DebugValueViewer: invalid value of toggle"}},
        {"sizer by layout element", [](Engine::GameObject& o) { o.AddComponent<LayoutElementMethodPresenterModifier>(); },
         {"DebugMethodViewer: invalid scroll value."}},
        {"sizer by rectangle", [](Engine::GameObject& o) { o.AddComponent<RectTransformMethodPresenterModifier>(); },
         {"DebugMethodViewer: invalid scroll value."}},
        {"tab selector", [](Engine::GameObject& o) { o.AddComponent<TabSelectorPresenter>(); },
         {"TabSelectorViewer: ivalid dropdown value."}},
        {"tab", [](Engine::GameObject& o) { o.AddComponent<TabPresenter>(); }, {"TabViewer: invalid items viewer value"}},
        {"section", [](Engine::GameObject& o) { o.AddComponent<GroupPresenter>(); },
         {"GroupViewer: invalid toggle value", "GroupViewer: invalid items viewer value"}},
        {"items list", [](Engine::GameObject& o) { o.AddComponent<DebugItemsPresenter>(); },
         {"GroupViewer: invalid refresher value"}},
        {"overlay label", [](Engine::GameObject& o) { o.AddComponent<DesktopValueViewer>(); },
         {"DesktopValueViewer: invalid m_valueText value."}},
    };
    for (const Case& c : cases) {
        Engine::GameObject& object = Element(c.presenter, {}, {100, 100}).GetGameObject();
        // A component added to an active object would wake at once. With the object off and the
        // log cleared after the component is added, SetActive(true) is the only source of the
        // errors compared below.
        object.SetActive(false);
        c.add(object);
        log->Clear();
        object.SetActive(true);
        EXPECT_EQ(Errors(), c.errors) << c.presenter;
    }
}

// A bare value row logs its missing controls, then shows only its name; a bare section opens
// and closes without a toggle or a list.
TEST_F(WakeUpChecksTest, PresentersWithMissingReferencesStillShowWhatTheyHave) {
    auto page = std::make_shared<PresenterRowsPage>();
    Engine::GameObject& rowObject = Element("Row", {}, {100, 40}).GetGameObject();
    // Stays inactive until the label is attached, so the row wakes with its name text set and only
    // its controls missing.
    rowObject.SetActive(false);
    auto& row = rowObject.AddComponent<DebugValuePresenter>();
    // The label becomes a child of the row. The cast is needed because the parent is passed as a
    // RectTransform; on a reference it throws if the transform is of another kind.
    auto& name = Element("Name", {}, {100, 40}, &dynamic_cast<Engine::RectTransform&>(rowObject.GetTransform()))
                     .GetGameObject()
                     .AddComponent<Engine::TextLabel>();
    row.m_nameText = Engine::Ref<Engine::TextLabel>(&name);
    rowObject.SetActive(true);
    const auto count = PresenterValueOf(page, "m_count");
    row.Show(count);
    EXPECT_TRUE(row.IsShown());
    EXPECT_EQ(name.GetText(), "Count");
    // The write goes through the item and not through the row, so 9 reaches the page although the
    // row has no input field to update.
    count->SetValue(DebugMenu::Value(9)); // no handler attached: nothing to write
    EXPECT_EQ(page->m_count, 9);

    Engine::GameObject& sectionObject = Element("Section", {}, {100, 40}).GetGameObject();
    sectionObject.SetActive(false);
    auto& section = sectionObject.AddComponent<GroupPresenter>();
    sectionObject.SetActive(true);
    Group group("Alone");
    group.Add(count);
    section.Show(&group);
    // Called directly, since there is no toggle to click. Both calls have to pass over the missing
    // toggle and list, and the section still counts as shown afterwards.
    section.Expand();
    section.Collapse();
    EXPECT_TRUE(section.IsShown());
}

// An items list whose pool lost its template shows the rows it has and says so once.
TEST_F(WakeUpChecksTest, AnItemsListWithoutItsRowTemplateShowsTheRowsItHas) {
    // The order is fixed by what each template needs: the action row takes the parameter row, and
    // the list takes both kinds of item rows. All are made under the inactive holder, and only the
    // list's copy goes to the active area.
    DebugValuePresenter& valueTemplate = ItemTemplates::ValueRow(templates);
    ParameterPresenter& parameterTemplate = ItemTemplates::ParameterRow(templates);
    DebugMethodPresenter& methodTemplate = ItemTemplates::MethodRow(templates, parameterTemplate);
    DebugItemsPresenter& made = MenuTemplates::ItemsList(templates, valueTemplate, methodTemplate);
    auto& items = Engine::GameObject::Instantiate(made, &list);
    auto page = std::make_shared<PresenterRowsPage>();
    Group two("Two");
    two.Add(PresenterValueOf(page, "m_count"));
    two.Add(PresenterValueOf(page, "m_text"));
    // Fills the pool with two rows while the template is still there.
    items.Show(&two);
    ASSERT_EQ(items.m_valueViewers.Count(), 2);

    // From here on the pool can reuse its two rows but make no more, so showing four items leaves
    // two of them without a row.
    items.m_valueViewers.m_viewerTemplate = {};
    Group four("Four");
    for (const char* member : {"m_count", "m_text", "m_ratio", "m_locked"}) four.Add(PresenterValueOf(page, member));
    // Drops what the set-up may have logged, so that the single error counted below comes from the
    // second Show().
    log->Clear();
    items.Show(&four);
    EXPECT_EQ(items.m_valueViewers.Count(), 2);
    EXPECT_TRUE(items.m_valueViewers[0]->IsShown());
    EXPECT_TRUE(items.m_valueViewers[1]->IsShown());
    // Two rows are missing, yet one error is expected for the whole shortfall, naming the template
    // and the count "2 of 4".
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("template"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("2 of 4"), std::string::npos) << Errors()[0];
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
