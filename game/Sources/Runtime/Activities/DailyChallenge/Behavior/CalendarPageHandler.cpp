/*
 * Turns the calendar to another month page and decides which day, if any, gets selected. Build
 * does the work directly: it moves m_currentPage, switches pages, arrows, spacers and texts, and
 * then returns a node that runs the day-click tree. Because each build applies the step, a cached
 * tree would turn no page, which is why the constructor sets m_disableCache. m_currentPage and
 * m_firstLaunch carry over from one execution to the next.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarPageHandler.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"

namespace Client::Runtime {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active, const char* what) { Engine::Deref(object, what).SetActive(active); }

void SetActive(const Engine::Ref<Engine::Button>& button, bool active, const char* what) {
    Engine::Deref(button, what).GetGameObject().SetActive(active);
}

} // namespace

// A cloned handler starts with the original's references; these two are pointed at the clone's own
// counterparts through the map.
void CalendarPageHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_dailyChallengeWindowView);
    map.Remap(m_dayClickHandlerTree);
}

void CalendarPageHandler::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// Uses the window view unchecked, so it may be called only after Build has checked it. On the
// 10th, with the 10th completed and the 9th not, the 9th is returned.
CalendarPageHandler::DayView CalendarPageHandler::Candidate() const {
    const DailyChallengeData& data = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData(), "DailyChallengeData");
    const int today = Engine::DateTime::Now().Day();
    DayView candidate;
    for (const DayView& cell : m_dailyChallengeWindowView->CurrentWeekDayViews()) {
        if (!cell || cell->DayNumber() > today) continue;
        const DailyChallengeDayStatus* status = data.ProgressionStatus().Find(cell->Date());
        // A day without any entry remains eligible; only Completed rules a day out.
        if (status && *status == DailyChallengeDayStatus::Completed) continue;
        if (!candidate || cell->Date() > candidate->Date()) candidate = cell;
    }
    return candidate;
}

BehaviorTree::NodePtr CalendarPageHandler::Build(int step) {
    namespace Trees = BehaviorTree::Engine::BehaviorTreeExtensions;
    const DailyChallengeWindowView& view = Engine::Deref(m_dailyChallengeWindowView, "m_dailyChallengeWindowView");
    Engine::Transform& pages = Engine::Deref(view.PagesParent(), "PagesParent");
    const int count = pages.ChildCount();

    if (count == 0) {
        Engine::Log::Error("Calendar: PagesParent holds no page; nothing to show");
        return std::make_shared<BehaviorTree::ReturnSuccess>();
    }
    // The previous page is kept both to fall back on and to be hidden further down.
    const int old = m_currentPage;
    m_currentPage = old + step;
    // With 3 pages the valid values are 0, -1 and -2; a step of +1 from 0 gives 1 and is refused.
    if (m_currentPage > 0 || -m_currentPage > count - 1) {
        Engine::Log::Error("Calendar: no page {} of {} pages; the page stays", m_currentPage, count);
        // The old value is clamped as well, in case there are now fewer pages than when it was
        // set. The early return for zero pages guarantees count >= 1, so the lower bound never
        // exceeds the upper one.
        m_currentPage = std::clamp(old, -(count - 1), 0);
    }
    const Engine::DateTime now = Engine::DateTime::Now();
    const Engine::DateTime month = Engine::DateTime(now.Year(), now.Month(), 1).AddMonths(m_currentPage);

    Engine::GameObject& page = pages.GetChild(-m_currentPage).GetGameObject();
    // Adding 6 before the integer division rounds up: 36 children give 41 / 7 = 5 rows, 37 give 42
    // / 7 = 6, where both spacers are off.
    const int rows = (page.GetTransform().ChildCount() - 1 + 6) / 7;
    SetActive(view.Spacer4Weeks(), rows == 4, "Spacer4Weeks");
    SetActive(view.Spacer5Weeks(), rows == 5, "Spacer5Weeks");

    SetActive(view.ArrowRight(), m_currentPage != 0, "ArrowRight");
    SetActive(view.ArrowLeft(), count >= 2 && count - 1 != -m_currentPage, "ArrowLeft");

    page.SetActive(true);
    // Without the bound check, an old index beyond the present pages would ask for a child that
    // does not exist.
    if (old != m_currentPage && -old < count) pages.GetChild(-old).GetGameObject().SetActive(false);

    Engine::Deref(view.MonthText(), "MonthText").SetText(month.ToString("MMMM yyyy"));

    const Engine::Ref<DayClickTree> dayClick = m_dayClickHandlerTree;
    // Returning here leaves m_firstLaunch untouched, so the automatic selection is still due when
    // this month is shown.
    if (m_currentPage != 0) {
        SetActive(view.DescriptionText(), false, "DescriptionText");
        return Trees::RunWithOwnInstruction(dayClick, DayView());
    }

    const DayView candidate = Candidate();
    SetActive(view.TimerObject(), !candidate, "TimerObject");
    SetActive(view.DescriptionText(), candidate && !m_firstLaunch, "DescriptionText");
    // The flag is read for the description and the selection before it is cleared; clearing it
    // earlier would lose the first selection.
    const DayView selected = m_firstLaunch ? candidate : DayView();
    m_firstLaunch = false;
    return Trees::RunWithOwnInstruction(dayClick, selected);
}

} // namespace Client::Runtime
