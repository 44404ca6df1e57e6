/*
 * Builds the calendar's pages from templates, one page object per month with one cell per day, and
 * fills the cells from the player's day statuses. CreatePage lays out a bare page; the other two
 * functions call it and then set what each cell shows. The page handler takes child 0 of the
 * parent as this month and child k as the page k months back, so CreateCurrentMonth has to run
 * before CreateEarlierMonths, on a parent with no other children.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarMonthPages.h"

#include <optional>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"

namespace Client::Runtime::CalendarMonthPages {

namespace {

Engine::DateTime FirstOfMonth(const Engine::DateTime& date) { return Engine::DateTime(date.Year(), date.Month(), 1); }

// Null means the day has no entry, which callers treat differently from a recorded status.
const DailyChallengeDayStatus* StatusOf(const DailyChallengeData& data, const Engine::DateTime& day) {
    return data.ProgressionStatus().Find(day);
}

} // namespace

// All three references are checked before anything is instantiated, so a missing one throws
// without leaving a half-made page behind.
Page CreatePage(const Templates& templates, const std::string& name, const Engine::DateTime& month) {
    const Engine::GameObject& pageTemplate = Engine::Deref(templates.page, "the page template");
    const DailyChallengeCalenderDayView& dayTemplate = Engine::Deref(templates.day, "the day-cell template");
    Engine::Transform& parent = Engine::Deref(templates.parent, "PagesParent");

    Engine::GameObject& page = Engine::GameObject::Instantiate(pageTemplate, &parent);
    page.SetName(name);
    const Engine::DateTime first = FirstOfMonth(month);
    // The blanks push the 1st under its weekday: a month starting on a Wednesday gets 3. They are
    // real children, so the page handler's row count includes them.
    const int blanks = static_cast<int>(first.DayOfWeek());
    for (int i = 0; i < blanks; ++i) Engine::GameObject::Create<Engine::RectTransform>(BlankCellName, &page.GetTransform());
    page.SetActive(true);

    Page made{Engine::Ref<Engine::GameObject>(&page), {}};
    const int days = Engine::DateTime::DaysInMonth(first.Year(), first.Month());
    made.cells.reserve(static_cast<std::size_t>(days));
    for (int day = 1; day <= days; ++day) {
        DailyChallengeCalenderDayView& cell = Engine::GameObject::Instantiate(dayTemplate, &page.GetTransform());
        cell.GetGameObject().SetActive(true);
        made.cells.emplace_back(&cell);
    }
    return made;
}

// Cell i stands for day i + 1, as CreatePage adds the cells in day order.
std::vector<DayView> CreateCurrentMonth(const Templates& templates, const DailyChallengeData& data, const Engine::DateTime& now) {
    Page page = CreatePage(templates, CurrentMonthName, now);
    for (std::size_t i = 0; i < page.cells.size(); ++i) {
        const Engine::DateTime day(now.Year(), now.Month(), static_cast<int>(i) + 1);
        DailyChallengeCalenderDayView& cell = *page.cells[i];
        const DailyChallengeDayStatus* status = StatusOf(data, day);
        if (status && *status == DailyChallengeDayStatus::Completed)
            cell.ShowCompleted(day);
        else
            cell.ShowActiveMonth(day, status && *status == DailyChallengeDayStatus::Unlocked);
    }
    // The vector is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(page.cells);
}

// With now in March and the earliest entry on 20 January, "month-1" is February, "month-2" is
// January and the result is 2. A month without entries in between still gets its page, which keeps
// the page index equal to the number of months back.
int CreateEarlierMonths(const Templates& templates, const DailyChallengeData& data, const Engine::DateTime& now) {
    const Engine::DateTime thisMonth = FirstOfMonth(now);
    bool earlierMonth = false;
    std::optional<Engine::DateTime> earliest;
    for (const auto& [day, status] : data.ProgressionStatus()) {
        // Entries of later months do not count here, so they alone produce no pages.
        if (day < now && FirstOfMonth(day) != thisMonth) earlierMonth = true;
        if (!earliest || day < *earliest) earliest = day;
    }
    if (!earlierMonth) return 0;

    // The optional is set at this point: an earlier-month entry was seen, and the earliest entry
    // is no later than that one, so the loop below runs at least once.
    const Engine::DateTime last = FirstOfMonth(*earliest);
    int made = 0;
    for (Engine::DateTime month = thisMonth.AddMonths(-1); month >= last; month = month.AddMonths(-1)) {
        ++made;
        Page page = CreatePage(templates, fmt::format(EarlierMonthFormat, made), month);
        for (std::size_t i = 0; i < page.cells.size(); ++i) {
            const DailyChallengeDayStatus* status = StatusOf(data, Engine::DateTime(month.Year(), month.Month(), static_cast<int>(i) + 1));
            page.cells[i]->ShowFromPreviousMonth(status && *status == DailyChallengeDayStatus::Completed);
        }
        // CreatePage leaves the page active; it stays hidden until the page handler turns to it.
        page.object->SetActive(false);
    }
    return made;
}

} // namespace Client::Runtime::CalendarMonthPages
