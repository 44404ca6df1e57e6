/*
 * Checks the rows that edit values and run methods, built from the real item templates through
 * factories. The page stands for the game: tests write its fields directly and call Refresh on the
 * value to carry the change to the row, or edit the row and look at the page. Rows and inputs are
 * reused, so several tests check what a row keeps or releases when it is hidden or given another
 * target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "packages/debugmenu/Core/Items/IObservableValue.h"
#include "packages/debugmenu/Core/Presenters/DebugMethodPresenter.h"
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/PresentersFactory.h"
#include "packages/debugmenu/Core/Presenters/Templates/ItemTemplates.h"
#include "tests/packages/debugmenu/Presenters/PresenterPages.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

struct ItemRowsTest : PresenterTest {
    // The parameter template is made first because the method row template is built around it.
    // Both factories place their rows under the same list.
    ItemRowsTest() {
        values.m_viewerTemplate = Engine::Ref<DebugValuePresenter>(&ItemTemplates::ValueRow(templates));
        values.m_parent = Engine::Ref<Engine::Transform>(&list);
        ParameterPresenter& parameter = ItemTemplates::ParameterRow(templates);
        methods.m_viewerTemplate = Engine::Ref<DebugMethodPresenter>(&ItemTemplates::MethodRow(templates, parameter));
        methods.m_parent = Engine::Ref<Engine::Transform>(&list);
    }
    // Each call makes a further row, so a test can hold rows for several members of the same page
    // side by side.
    Engine::Ref<DebugValuePresenter> ValueRow(std::string_view member) {
        Engine::Ref<DebugValuePresenter> row = values.Create();
        row->Show(PresenterValueOf(page, member));
        return row;
    }
    // A method row keeps spare inputs from earlier targets in its factory, so counting entries
    // would overstate what is visible. The order of the factory is kept.
    static std::vector<Engine::Ref<ParameterPresenter>> ShownInputs(const DebugMethodPresenter& row) {
        std::vector<Engine::Ref<ParameterPresenter>> shown;
        for (const auto& parameter : row.m_factory)
            if (parameter->IsShown()) shown.push_back(parameter);
        return shown;
    }

    std::shared_ptr<PresenterRowsPage> page = std::make_shared<PresenterRowsPage>();
    PresentersFactory<DebugValuePresenter> values;
    PresentersFactory<DebugMethodPresenter> methods;
};

TEST_F(ItemRowsTest, ValueRowsChooseTheirEditorByType) {
    struct Case {
        const char* member;
        bool toggle;
        std::string text;
    };
    const Case cases[] = {
        {"m_count", false, "5"}, {"m_flag", true, "False"}, {"m_ratio", false, "0.5"},
        {"m_text", false, "abc"}, {"m_speed", false, "Quick"}, {"m_none", false, ""},
    };
    for (const Case& c : cases) {
        const Engine::Ref<DebugValuePresenter> row = ValueRow(c.member);
        ASSERT_TRUE(row->IsShown()) << c.member;
        EXPECT_TRUE(row->GetGameObject().ActiveSelf()) << c.member;
        EXPECT_EQ(row->m_nameText->GetText(), row->Target()->Name()) << c.member;
        EXPECT_EQ(row->m_toggle->GetGameObject().ActiveSelf(), c.toggle) << c.member;
        EXPECT_EQ(row->m_inputField->GetGameObject().ActiveSelf(), !c.toggle) << c.member;
        // A toggle row keeps its text field switched off, so the text listed for m_flag is not
        // compared.
        if (!c.toggle) {
            EXPECT_EQ(row->m_inputField->GetText(), c.text) << c.member;
        }
        EXPECT_TRUE(row->m_inputField->Interactable() && row->m_toggle->Interactable()) << c.member;
    }
    // Choosing an editor must also succeed without logging an error for any of these types.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ItemRowsTest, ReadOnlyValueIsLockedAndStillFollowsTheGame) {
    const Engine::Ref<DebugValuePresenter> row = ValueRow("m_locked");
    EXPECT_FALSE(row->m_inputField->Interactable());
    // Writes past the row's own lock, as game code would. Being read-only stops edits in the row,
    // not updates from the page.
    page->m_locked = 9;
    std::dynamic_pointer_cast<IRefreshable>(row->Target())->Refresh();
    EXPECT_EQ(row->m_inputField->GetText(), "9");
}

TEST_F(ItemRowsTest, EndOfAnEditWritesOnceAndModelWritesDoNotEcho) {
    const Engine::Ref<DebugValuePresenter> row = ValueRow("m_count");
    int announced = 0;
    // Counts announcements from both directions: 1 after the refresh and 2 after the typed edit. A
    // row that wrote back what it had just been told would raise the count.
    Engine::Connection c = row->Target()->ValueChangedEvent().Connect([&](const Value&) { ++announced; });

    page->m_count = 8;
    std::dynamic_pointer_cast<IRefreshable>(row->Target())->Refresh();
    EXPECT_EQ(row->m_inputField->GetText(), "8");
    EXPECT_EQ(announced, 1) << "the refresh's announcement, no write back";

    // Clears the 8 so that the typed digits stand alone. Setting the text is not the end of an
    // edit, so it neither writes nor announces.
    row->m_inputField->SetText("");
    row->m_inputField->ActivateInputField();
    row->m_inputField->Type("42", false, true);
    EXPECT_EQ(page->m_count, 42);
    EXPECT_EQ(announced, 2);

    row->m_inputField->ActivateInputField();
    row->m_inputField->Type("x", false, true);
    EXPECT_EQ(page->m_count, 0) << "text that does not read stores the default";
    EXPECT_EQ(row->m_inputField->GetText(), "0") << "the field shows what was stored";

    const Engine::Ref<DebugValuePresenter> flag = ValueRow("m_flag");
    // A toggle has no editing phase, so the value is written as soon as it is switched.
    flag->m_toggle->SetIsOn(true);
    EXPECT_TRUE(page->m_flag);
    page->m_flag = false;
    std::dynamic_pointer_cast<IRefreshable>(flag->Target())->Refresh();
    EXPECT_FALSE(flag->m_toggle->IsOn());
}

TEST_F(ItemRowsTest, HiddenRowLetsGoOfItsValue) {
    const Engine::Ref<DebugValuePresenter> row = ValueRow("m_count");
    // Taken before hiding, because the row gives up its target then. The value is still refreshed
    // afterwards, and the field staying at 5 shows that the row no longer listens.
    const auto item = row->Target();
    values.HideAll();
    EXPECT_FALSE(row->IsShown());
    EXPECT_FALSE(row->GetGameObject().ActiveSelf());
    page->m_count = 77;
    std::dynamic_pointer_cast<IRefreshable>(item)->Refresh();
    EXPECT_EQ(row->m_inputField->GetText(), "5");
}

TEST_F(ItemRowsTest, ActionRowsShowInputsForValueAndTextParametersOnly) {
    const Engine::Ref<DebugMethodPresenter> row = methods.Create();
    const auto& modifier = *row->m_modifier;
    // Read before any method is shown. It must exceed 125, the height without inputs, or the two
    // layouts could not be told apart.
    const float fullHeight = modifier.FullHeight();
    ASSERT_GT(fullHeight, 125.0f);

    row->Show(PresenterMethodOf(page, "Ping"));
    EXPECT_FALSE(modifier.m_scroll->GetGameObject().ActiveSelf());
    EXPECT_EQ(modifier.Height(), 125.0f);
    row->m_executeButton->onClick.Invoke();
    EXPECT_EQ(page->calls, std::vector<std::string>{"Ping"});

    // The same row is given another method, so the input area hidden for Ping has to come back at
    // full height.
    row->Show(PresenterMethodOf(page, "Four"));
    EXPECT_TRUE(modifier.m_scroll->GetGameObject().ActiveSelf());
    EXPECT_EQ(modifier.Height(), fullHeight);
    ASSERT_EQ(ShownInputs(*row).size(), 4u);
    // The method receives all four inputs in order, and their sum 1 + 2 + 3 + 4 = 10 appears in
    // the recorded call.
    const char* typed[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) row->m_factory[i]->m_inputField->SetText(typed[i]);
    row->OnExecuteButtonClicked();
    EXPECT_EQ(page->calls.back(), "Four 10");

    // Going from four inputs to two hides the spare ones instead of destroying them. The first two
    // still hold 1 and 2, which is why the call records them without new typing, and the object
    // parameter is recorded as none.
    row->Show(PresenterMethodOf(page, "Configure"));
    EXPECT_EQ(row->m_factory.Count(), 4) << "the four inputs are reused";
    const auto shown = ShownInputs(*row);
    ASSERT_EQ(shown.size(), 2u) << "an object parameter gets no input";
    EXPECT_EQ(shown[0], row->m_factory[0]);
    EXPECT_EQ(shown[0]->m_nameText->GetText(), "amount");
    EXPECT_EQ(shown[1]->m_inputField->GetText(), "2") << "a reused input keeps its text";
    EXPECT_FALSE(row->m_factory[2]->m_inputField->GetGameObject().ActiveSelf());
    row->OnExecuteButtonClicked();
    EXPECT_EQ(page->calls.back(), "Configure 1 2 none");
}

TEST_F(ItemRowsTest, PinToggleFollowsThePinAndLocksADeclaredOne) {
    const Engine::Ref<DebugValuePresenter> free = ValueRow("m_count");
    const Engine::Ref<PinPresenter> pin = free->m_pinViewer;
    ASSERT_TRUE(pin->IsShown());
    EXPECT_FALSE(pin->m_toggle->IsOn());
    EXPECT_TRUE(pin->m_toggle->Interactable());
    const auto pinnable = std::dynamic_pointer_cast<IPinnable>(free->Target());
    pin->m_toggle->SetIsOn(true);
    EXPECT_TRUE(pinnable->Pinned());
    // Goes through the value and not the toggle, as an unpin made on the overlay would.
    pinnable->SetPinned(false);
    EXPECT_FALSE(pin->m_toggle->IsOn()) << "an unpin from elsewhere moves the toggle";

    // A pin declared on the member is shown as on but cannot be switched off from the row.
    const Engine::Ref<DebugValuePresenter> declared = ValueRow("m_pinnedCount");
    EXPECT_TRUE(declared->m_pinViewer->m_toggle->IsOn());
    EXPECT_FALSE(declared->m_pinViewer->m_toggle->Interactable());

    // Here a null target hides the object, unlike a plain TargetPresenter, which shows its content
    // when given null.
    pin->Show(nullptr);
    EXPECT_FALSE(pin->GetGameObject().ActiveSelf()) << "nothing to pin: no toggle";
    EXPECT_FALSE(pin->IsShown());
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
