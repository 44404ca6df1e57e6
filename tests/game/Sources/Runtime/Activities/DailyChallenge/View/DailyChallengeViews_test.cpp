/*
 * Builds calendar day cells in code and checks their look, their stored date and their click
 * signal. Each cell is put together while inactive and then switched on, which is when the view
 * hooks itself to its button. The tests call one show operation and compare the set of active
 * children, or invoke the button directly and watch who is told. The fixed clock matters, since
 * the look of a day depends on how it compares with today.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Engine::GameObject;
using Engine::Ref;
using Parts = std::set<std::string>;

// A day cell as the window's template is made: every picture and label an inactive child,
// woken once its fields are set. The clock stands at 00:30 local time on 15 March 2026, two
// hours ahead of UTC (where it is still the 14th).
struct DayViewTest : Engine::Testing::EngineTest {
    DayViewTest() {
        clock->SetLocalOffset(Engine::TimeSpan::FromHours(2));
        // With UTC's date as today, the 15th would count as a future day and show just its locked
        // number, so the two "today" rows would fail.
        clock->SetUtcNow(DateTime(2026, 3, 14, 22, 30, 0, Engine::DateTimeKind::Utc));
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Calendar"));
    }

    GameObject& Part(GameObject& cell, const char* name) {
        GameObject& part = GameObject::Create<Engine::RectTransform>(name, &cell.GetTransform());
        // Each part starts switched off, so whatever is on later was switched on by the view.
        part.SetActive(false);
        return part;
    }
    Ref<Engine::Image> Picture(GameObject& cell, const char* name) { return Ref<Engine::Image>(&Part(cell, name).AddComponent<Engine::Image>()); }
    Ref<Engine::TextLabel> Label(GameObject& cell, const char* name) {
        return Ref<Engine::TextLabel>(&Part(cell, name).AddComponent<Engine::TextLabel>());
    }

    DailyChallengeCalenderDayView& Cell() {
        GameObject& cell = GameObject::Create<Engine::RectTransform>("Cell");
        // Keeps the view from waking as soon as it is added. It would otherwise wake without a
        // button and could not add its click listener.
        cell.SetActive(false);
        auto& view = cell.AddComponent<DailyChallengeCalenderDayView>();
        view.m_availableDayBackground = Picture(cell, "available");
        view.m_selectedDayBackground = Picture(cell, "selected");
        view.m_selectedDayBeforeBackground = Picture(cell, "selectedBefore");
        view.m_completedImage = Picture(cell, "completed");
        view.m_dayNumberText = Label(cell, "dayNumber");
        view.m_lockedDayNumberText = Label(cell, "lockedDayNumber");
        view.m_lockImage = Picture(cell, "lock");
        view.m_lockedPreviousMonthImage = Picture(cell, "previousMonthLock");
        GameObject& click = GameObject::Create<Engine::RectTransform>("click", &cell.GetTransform());
        click.AddComponent<Engine::Image>();
        view.m_clickButton = Ref<Engine::Button>(&click.AddComponent<Engine::Button>());
        cell.SetActive(true);
        return view;
    }

    // The names of the cell's pictures and labels that are on.
    static Parts Shown(const DailyChallengeCalenderDayView& view) {
        Parts shown;
        GameObject& cell = view.GetGameObject();
        // The click object stays active throughout, so it is left out by name. Collecting into a
        // set makes the result independent of the order of the children.
        for (int i = 0; i < cell.ChildCount(); ++i)
            if (cell.GetChild(i).ActiveSelf() && cell.GetChild(i).Name() != "click") shown.insert(cell.GetChild(i).Name());
        return shown;
    }
};

// The cell looks of the calendar, one row each: what the operation switches on, the date it
// keeps and the number it writes. "Today" is the local date (the 15th), not UTC's 14th.
TEST_F(DayViewTest, EachShowOperationSwitchesOnExactlyItsCellLook) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so each row carries its
        // own call and arguments.
        void (*show)(DailyChallengeCalenderDayView&);
        Parts shown;
        DateTime date;
        const char* dayNumber;       // in m_dayNumberText, "" when off
        const char* lockedDayNumber; // in m_lockedDayNumberText, "" when off
    };
    // The operation for an earlier month takes no date, so a fresh cell keeps the minimum date it
    // started with.
    const DateTime min = DateTime::MinValue();
    // The rows for the active month turn on the date and the flag. With false, the 14th shows its
    // number on the available background, the 15th adds the lock, and the 16th shows its locked
    // number alone. With true, a past day gets the lock too, while today looks the same either
    // way. No row lists a selected background, so switching one on would fail the exact
    // comparison.
    const Case cases[] = {
        {"completed", [](DailyChallengeCalenderDayView& v) { v.ShowCompleted(DateTime(2026, 3, 9)); }, {"completed", "dayNumber"},
         DateTime(2026, 3, 9), "9", ""},
        {"completed today", [](DailyChallengeCalenderDayView& v) { v.ShowCompleted(DateTime(2026, 3, 15)); }, {"completed", "dayNumber"},
         DateTime(2026, 3, 15), "15", ""},
        {"today", [](DailyChallengeCalenderDayView& v) { v.ShowActiveMonth(DateTime(2026, 3, 15), false); },
         {"available", "lock", "dayNumber"}, DateTime(2026, 3, 15), "15", ""},
        {"today unlocked", [](DailyChallengeCalenderDayView& v) { v.ShowActiveMonth(DateTime(2026, 3, 15), true); },
         {"available", "lock", "dayNumber"}, DateTime(2026, 3, 15), "15", ""},
        {"past day", [](DailyChallengeCalenderDayView& v) { v.ShowActiveMonth(DateTime(2026, 3, 14), false); }, {"available", "dayNumber"},
         DateTime(2026, 3, 14), "14", ""},
        {"past day unlocked", [](DailyChallengeCalenderDayView& v) { v.ShowActiveMonth(DateTime(2026, 3, 1), true); },
         {"available", "lock", "dayNumber"}, DateTime(2026, 3, 1), "1", ""},
        {"future day", [](DailyChallengeCalenderDayView& v) { v.ShowActiveMonth(DateTime(2026, 3, 16), false); }, {"lockedDayNumber"},
         DateTime(2026, 3, 16), "", "16"},
        {"earlier month completed", [](DailyChallengeCalenderDayView& v) { v.ShowFromPreviousMonth(true); }, {"completed"}, min, "", ""},
        {"earlier month", [](DailyChallengeCalenderDayView& v) { v.ShowFromPreviousMonth(false); }, {"previousMonthLock"}, min, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh cell for each row, so that parts switched on by one operation cannot show up in
        // the next row's result.
        DailyChallengeCalenderDayView& view = Cell();
        c.show(view);
        EXPECT_EQ(Shown(view), c.shown);
        EXPECT_EQ(view.Date(), c.date);
        // The number follows the stored date even when no label shows it: the rows for an earlier
        // month expect 1, the day of the minimum date, with both texts empty.
        EXPECT_EQ(view.DayNumber(), c.date.Day());
        EXPECT_EQ(view.m_dayNumberText->GetText(), c.dayNumber);
        EXPECT_EQ(view.m_lockedDayNumberText->GetText(), c.lockedDayNumber);
    }
}

TEST_F(DayViewTest, ANewCellHasTheMinimumDateAndShowDayNumberTurnsItsLabelOn) {
    DailyChallengeCalenderDayView& view = Cell();
    EXPECT_EQ(view.Date(), DateTime::MinValue());
    EXPECT_EQ(view.DayNumber(), 1);
    EXPECT_TRUE(Shown(view).empty());
    // Called without a cell: the operation works on the text and label it is given, setting the
    // text and switching the label's object on.
    DailyChallengeCalenderDayView::ShowDayNumber("7", view.m_lockedDayNumberText);
    EXPECT_EQ(Shown(view), Parts{"lockedDayNumber"});
    EXPECT_EQ(view.m_lockedDayNumberText->GetText(), "7");
    DailyChallengeCalenderDayView::ShowDayNumber("8", {}); // no label: nothing to do
}

// A click raises Selected with the clicked cell, a copy of the template raising its own; a
// click without subscribers does nothing.
TEST_F(DayViewTest, TheButtonRaisesSelectedWithItsOwnCell) {
    DailyChallengeCalenderDayView& original = Cell();
    original.m_clickButton->onClick.Invoke(); // nobody listens yet
    // The template is already awake here and has its own listener, so copying must neither carry
    // that listener over nor leave the copy without one.
    DailyChallengeCalenderDayView& copy = GameObject::Instantiate(original);
    copy.ShowActiveMonth(DateTime(2026, 3, 3), false);
    // The copy's reference must lead to the button in its own hierarchy. If both cells shared one
    // button, the clicks below could not tell them apart, so the test stops here.
    ASSERT_NE(&copy.m_clickButton.Value(), &original.m_clickButton.Value());
    EXPECT_EQ(original.m_clickButton->onClick.ListenerCount(), 1u);
    EXPECT_EQ(copy.m_clickButton->onClick.ListenerCount(), 1u) << "the copy's own listener, none taken from the original";

    std::vector<Ref<DailyChallengeCalenderDayView>> selected;
    // One recorder serves both signals, so the vector keeps the order of the clicks as well as the
    // cell each one passed.
    const auto record = [&](Ref<DailyChallengeCalenderDayView> cell) { selected.push_back(cell); };
    Engine::Connection a = original.Selected.Connect(record);
    Engine::Connection b = copy.Selected.Connect(record);
    copy.m_clickButton->onClick.Invoke();
    original.m_clickButton->onClick.Invoke();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].Get(), &copy);
    // Only the copy was given 3 March; the template still has the minimum date and would answer 1.
    EXPECT_EQ(selected[0]->DayNumber(), 3);
    EXPECT_EQ(selected[1].Get(), &original);
}

// Destroyed, the cell removes every listener of its button (a button kept elsewhere).
TEST_F(DayViewTest, ADestroyedCellLeavesItsButtonWithoutListeners) {
    // The button lives outside the cell's hierarchy, so it survives the cell and its listeners can
    // still be counted afterwards.
    GameObject& outside = GameObject::Create<Engine::RectTransform>("SharedButton");
    outside.AddComponent<Engine::Image>();
    auto& button = outside.AddComponent<Engine::Button>();
    GameObject& cell = GameObject::Create<Engine::RectTransform>("Cell");
    cell.SetActive(false);
    auto& view = cell.AddComponent<DailyChallengeCalenderDayView>();
    view.m_clickButton = Ref<Engine::Button>(&button);
    cell.SetActive(true);
    // A listener the cell knows nothing of. With the one the view added on waking that makes 2,
    // and the drop to 0 below shows that the cell clears the whole list, not just its own entry.
    // Anything else listening to a shared button is therefore cut off when the cell goes.
    button.onClick.AddListener([] {});
    ASSERT_EQ(button.onClick.ListenerCount(), 2u);
    // Takes effect at once, so the count can be read without running a frame. The references to
    // the cell and its view must not be used after this.
    Engine::Object::DestroyImmediate(&cell);
    EXPECT_EQ(button.onClick.ListenerCount(), 0u);
}

} // namespace
} // namespace Client::Runtime::Testing
