/*
 * Opens the daily-challenge calendar window at a chosen local time and checks the month pages it
 * builds, how the arrows move between them and how each day cell looks. Entries are marked in the
 * profile and the clock is set before Open, because the pages are made from both when the window
 * opens. Page 0 is the current month and higher numbers lie further back. Day selections are
 * observed through the recorded day-click runs.
 */
#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarMonthPages.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWindowWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Strings = std::vector<std::string>;

// The window's pages as the start-up makes them and the page handler shows them.
struct CalendarPagesTest : CalendarWindowWorld {
    // The cells of a page: its children after the page's own one and the blanks.
    std::vector<DailyChallengeCalenderDayView*> Cells(Engine::GameObject& page) {
        // Child 0 is the page's own, so the search starts at 1. Blanks carry no day view and drop
        // out by themselves, which leaves day d at index d - 1. The pointers are borrowed and last
        // only as long as the page.
        std::vector<DailyChallengeCalenderDayView*> cells;
        for (int i = 1; i < page.GetTransform().ChildCount(); ++i)
            if (auto cell = page.GetTransform().GetChild(i).GetGameObject().GetComponent<DailyChallengeCalenderDayView>())
                cells.push_back(cell.Get());
        return cells;
    }
    int Blanks(Engine::GameObject& page) {
        int blanks = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const std::string& name : ChildNames(page)) blanks += name == CalendarMonthPages::BlankCellName;
        return blanks;
    }
    std::string Month() { return View().MonthText()->GetText(); }
};

// Weeks start on Sunday, so the blanks equal the weekday of the 1st, and blanks plus days give the
// rows. February 2026 starts on a Sunday: 28 cells, 4 rows, the four-week spacer. December 2025
// starts on a Monday: 1 + 31 = 32 cells, 5 rows, the other spacer. January 2027 starts on a
// Friday: 5 + 31 = 36 cells, 6 rows, no spacer.
TEST_F(CalendarPagesTest, TheFirstWeekdayGivesTheBlanksAndTheRowsTheirSpacer) {
    struct Case {
        DateTime now;
        int blanks, days;
        bool spacer4, spacer5;
        const char* title;
    };
    for (const Case& c : {Case{DateTime(2026, 2, 11, 9, 0, 0), 0, 28, true, false, "February 2026"},
                          Case{DateTime(2027, 1, 20, 9, 0, 0), 5, 31, false, false, "January 2027"},
                          Case{DateTime(2026, 3, 10, 9, 0, 0), 0, 31, false, true, "March 2026"},
                          Case{DateTime(2025, 12, 2, 9, 0, 0), 1, 31, false, true, "December 2025"}}) {
        SCOPED_TRACE(c.title);
        // The cases share one window, so it is closed before the clock moves; the next Open then
        // builds pages for the new month.
        if (IsOpen()) Close();
        SetLocalNow(c.now);
        Open();
        ASSERT_EQ(PageNames(), Strings{CalendarMonthPages::CurrentMonthName}) << "the template left PagesParent";
        Engine::GameObject& page = Page(0);
        EXPECT_TRUE(page.ActiveSelf());
        EXPECT_EQ(Blanks(page), c.blanks);
        for (int i = 1; i <= c.blanks; ++i) {
            Engine::GameObject& blank = page.GetTransform().GetChild(i).GetGameObject();
            // Compared with the literal text, while Blanks uses the constant, so a change of the
            // constant is noticed here.
            EXPECT_EQ(blank.Name(), "stub") << "the blanks come first";
            EXPECT_EQ(blank.ComponentCount(), 1) << "a blank is only its layout transform";
            EXPECT_NE(dynamic_cast<Engine::RectTransform*>(&blank.GetTransform()), nullptr);
        }
        const auto cells = Cells(page);
        // Fatal, since front and back below need at least one cell.
        ASSERT_EQ(static_cast<int>(cells.size()), c.days);
        EXPECT_EQ(cells.front()->DayNumber(), 1);
        EXPECT_EQ(cells.back()->DayNumber(), c.days);
        EXPECT_EQ(View().CurrentWeekDayViews().size(), cells.size());
        EXPECT_EQ(Shown(View().Spacer4Weeks()), c.spacer4);
        EXPECT_EQ(Shown(View().Spacer5Weeks()), c.spacer5);
        EXPECT_EQ(Month(), c.title);
    }
}

TEST_F(CalendarPagesTest, EntriesOfThisMonthOnlyGiveOnePageAndNoArrow) {
    Mark(DateTime(2026, 3, 3), Status::Completed);
    // A day still to come in this month; it must not lead to a page for a later month or a right
    // arrow.
    Mark(DateTime(2026, 3, 12), Status::Default);
    Open();
    EXPECT_EQ(PageNames(), Strings{"current_month"});
    EXPECT_FALSE(Shown(View().ArrowLeft()));
    EXPECT_FALSE(Shown(View().ArrowRight()));
}

TEST_F(CalendarPagesTest, TheFirstOfAMonthWithEntriesOnlyLastMonthHasOneEarlierPage) {
    // On the 1st the current month has no past days, yet it still gets its page, and the two
    // February entries share one.
    SetLocalNow(DateTime(2026, 3, 1, 8, 0, 0));
    Mark(DateTime(2026, 2, 10), Status::Completed);
    Mark(DateTime(2026, 2, 20), Status::Completed);
    Open();
    ASSERT_EQ(PageNames(), (Strings{"current_month", "month-1"}));
    Engine::GameObject& february = Page(1);
    EXPECT_FALSE(february.ActiveSelf()) << "filled, then put away";
    EXPECT_EQ(Blanks(february), 0);
    EXPECT_EQ(Cells(february).size(), 28u);
    EXPECT_TRUE(Shown(View().ArrowLeft()));
    EXPECT_FALSE(Shown(View().ArrowRight()));
    EXPECT_EQ(Month(), "March 2026");
}

TEST_F(CalendarPagesTest, ThreeEarlierPagesArrowsComeAndGoAtTheEnds) {
    // January has no entry but still gets a page: the pages run without a gap from this month back
    // to the earliest one with an entry, so December gives three earlier pages.
    Mark(DateTime(2025, 12, 15), Status::Completed);
    Mark(DateTime(2026, 2, 2), Status::Completed);
    Mark(DateTime(2026, 3, 3), Status::Completed);
    Open();
    ASSERT_EQ(PageNames(), (Strings{"current_month", "month-1", "month-2", "month-3"}));
    // Opening the window counts as one day-click run, made for today's cell, the 10th.
    ASSERT_EQ(DayClickRuns().size(), 1u);
    EXPECT_EQ(DayClickRuns()[0]->DayNumber(), 10) << "the first selection: today";
    EXPECT_FALSE(Shown(View().DescriptionText())) << "not on the first showing";

    struct Step {
        const char* arrow;
        const char* title;
        int page;
        bool left, right, spacer4, spacer5;
    };
    // Walks to the oldest page and back. The left arrow goes to older months and disappears at
    // December, the right one at March. January 2026 starts on a Thursday: 4 + 31 = 35 cells, 5
    // rows, hence the five-week spacer.
    const std::vector<Step> steps{
        {"left", "February 2026", 1, true, true, true, false},
        {"left", "January 2026", 2, true, true, false, true},
        {"left", "December 2025", 3, false, true, false, true},
        {"right", "January 2026", 2, true, true, false, true},
        {"right", "February 2026", 1, true, true, true, false},
        {"right", "March 2026", 0, true, false, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.title);
        PressArrow(std::string(s.arrow) == "left" ? View().ArrowLeft() : View().ArrowRight());
        EXPECT_EQ(Month(), s.title);
        // One page at a time may be active, so all four are checked after each step.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Page(i).ActiveSelf(), i == s.page) << "page " << i;
        EXPECT_EQ(Shown(View().ArrowLeft()), s.left);
        EXPECT_EQ(Shown(View().ArrowRight()), s.right);
        EXPECT_EQ(Shown(View().Spacer4Weeks()), s.spacer4);
        EXPECT_EQ(Shown(View().Spacer5Weeks()), s.spacer5);
        ASSERT_FALSE(DayClickRuns().empty());
        // A run without a cell stands for clearing the selection, so coming back to March does not
        // select today again.
        EXPECT_FALSE(DayClickRuns().back()) << "every later showing clears the selection";
        EXPECT_EQ(Shown(View().DescriptionText()), s.page == 0) << "the description only on this month, after the first showing";
    }
    // One run from opening plus one for each of the six steps.
    EXPECT_EQ(DayClickRuns().size(), 7u);
}

TEST_F(CalendarPagesTest, AStepPastTheLastPageKeepsThePageAndLogs) {
    Mark(DateTime(2026, 2, 2), Status::Completed);
    Open();
    log->Clear();
    auto handler = Find<CalendarPageHandler>();
    // Steps are relative to the current month with older ones negative. Here +1 asks for a month
    // after March and -2 for one before February, the older of the two pages; both are refused
    // without moving.
    EXPECT_NO_THROW(handler->Execute(+1));
    EXPECT_EQ(handler->m_currentPage, 0);
    EXPECT_NO_THROW(handler->Execute(-2));
    EXPECT_EQ(handler->m_currentPage, 0);
    EXPECT_TRUE(Page(0).ActiveSelf());
    // The log was cleared after opening, so these are exactly the two refused steps.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log->Contains("no page -2 of 2 pages"));
}

TEST_F(CalendarPagesTest, TheMonthTitleIsEnglishUnderAGermanLocale) {
    // A default-constructed locale is a copy of the current global one, kept for putting it back.
    const std::locale previous;
    try {
        // Throws when the system lacks the locale. Nothing has been changed at that point, so
        // skipping needs no restoring.
        std::locale::global(std::locale("de_DE.utf8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no German locale installed";
    }
    // Sets the C library's locale explicitly as well, so date formatting through C functions would
    // also turn German.
    std::setlocale(LC_ALL, "de_DE.utf8");
    Open();
    // Copied while the German locale is active, so both locales can be restored before the check
    // and later tests do not inherit them.
    const std::string title = Month();
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(title, "March 2026");
}

// Today is 10 March 2026; one earlier page (February).
TEST_F(CalendarPagesTest, EachCellShowsItsLook) {
    Mark(DateTime(2026, 3, 3), Status::Completed);
    Mark(DateTime(2026, 3, 5), Status::Unlocked); // unlocked today, kept by the clean-up
    // Recorded as not played, which must look the same as March 6, a past day with no entry at
    // all.
    Mark(DateTime(2026, 3, 7), Status::Default);
    Mark(DateTime(2026, 2, 14), Status::Completed);
    Mark(DateTime(2026, 2, 15), Status::Default);
    Open();

    // Of the two number labels at most one is expected to show: the locked one for days still to
    // come, neither in an earlier month.
    struct Look {
        const char* name;
        int page, day;
        bool dated, available, completed, lock, previousLock;
        const char* number;       // m_dayNumberText, "" when off
        const char* lockedNumber; // m_lockedDayNumberText, "" when off
    };
    const std::vector<Look> looks{
        {"this month, completed", 0, 3, true, false, true, false, false, "3", ""},
        {"today, not completed", 0, 10, true, true, false, true, false, "10", ""},
        {"a past day unlocked", 0, 5, true, true, false, true, false, "5", ""},
        {"a past day recorded as not played", 0, 7, true, true, false, false, false, "7", ""},
        {"a past day without an entry", 0, 6, true, true, false, false, false, "6", ""},
        {"a future day", 0, 12, true, false, false, false, false, "", "12"},
        {"an earlier month, completed", 1, 14, false, false, true, false, false, "", ""},
        {"an earlier month, other", 1, 15, false, false, false, false, true, "", ""},
    };
    // Looks at the part's own switch and not at its parents, because February's page is inactive
    // and its cells would otherwise all read as off.
    const auto on = [](const auto& part) { return part && part->GetGameObject().ActiveSelf(); };
    const auto text = [](const Engine::Ref<Engine::TextLabel>& label) {
        return label && label->GetGameObject().ActiveSelf() ? label->GetText() : std::string();
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        // The cells leave out the blanks, so the day number minus one is the index; a missing day
        // throws instead of reading past the end.
        const DailyChallengeCalenderDayView& cell = *Cells(Page(l.page)).at(static_cast<std::size_t>(l.day - 1));
        // Cells of an earlier month carry no date and keep the minimum value, even for a completed
        // day.
        EXPECT_EQ(cell.Date(), l.dated ? DateTime(2026, 3, l.day) : DateTime::MinValue());
        EXPECT_EQ(on(cell.m_availableDayBackground), l.available);
        EXPECT_EQ(on(cell.m_completedImage), l.completed);
        EXPECT_EQ(on(cell.m_lockImage), l.lock);
        EXPECT_EQ(on(cell.m_lockedPreviousMonthImage), l.previousLock);
        EXPECT_EQ(text(cell.m_dayNumberText), l.number);
        EXPECT_EQ(text(cell.m_lockedDayNumberText), l.lockedNumber);
        EXPECT_FALSE(on(cell.m_selectedDayBackground));
    }
}

} // namespace
} // namespace Client::Runtime::Testing
