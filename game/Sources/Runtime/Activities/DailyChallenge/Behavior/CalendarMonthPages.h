#pragma once

#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"

namespace Client::Runtime {

class DailyChallengeData;

// The calendar's month pages, made when the window opens.
namespace CalendarMonthPages {

inline constexpr const char* CurrentMonthName = "current_month";
inline constexpr const char* EarlierMonthFormat = "month-{0}"; // {0}: months back, from 1
inline constexpr const char* BlankCellName = "stub";

using DayView = Engine::Ref<DailyChallengeCalenderDayView>;

// What pages are made of and where they go.
struct Templates {
    Engine::Ref<Engine::GameObject> page;
    DayView day;
    Engine::Ref<Engine::Transform> parent;
};

struct Page {
    Engine::Ref<Engine::GameObject> object;
    std::vector<DayView> cells; // in day order
};

// A page of the month of `month`: a copy of the page template under the parent, named `name`,
// with one blank "stub" (an empty object with only a layout transform) for each weekday
// before the 1st (Sunday 0 ... Saturday 6), activated; then one cell a day from the day
// template, each activated. Missing templates or parent throw MissingObjectError.
Page CreatePage(const Templates& templates, const std::string& name, const Engine::DateTime& month);

// "current_month", now's days: Completed -> ShowCompleted(d); any other recorded status ->
// ShowActiveMonth(d, status == Unlocked); no entry -> ShowActiveMonth(d, false). Returns the
// cells, which the window subscribes to.
std::vector<DayView> CreateCurrentMonth(const Templates& templates, const DailyChallengeData& data, const Engine::DateTime& now);

// Only when an entry is dated before now in another month: with e the earliest entry, the
// pages "month-1", "month-2", ... of the months before now's, down to and including e's
// month. Each cell shows ShowFromPreviousMonth(its date is Completed) and keeps the default
// Date; each page is deactivated once filled. Returns the number of pages made.
int CreateEarlierMonths(const Templates& templates, const DailyChallengeData& data, const Engine::DateTime& now);

} // namespace CalendarMonthPages

} // namespace Client::Runtime
