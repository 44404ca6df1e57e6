#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class DailyChallengeWindowView;
class PlayerProfile;

// Shows the month page m_currentPage + step (0 this month, -k k months back). Everything but
// the day-click tree's start happens while the tree is built; with n pages (children of
// PagesParent):
// 1. m_currentPage += step; a page outside 0 .. -(n - 1) keeps the page shown and logs an
//    error (no page at all: nothing changes);
// 2. rows = ceil((children of page -m_currentPage - 1) / 7); Spacer4Weeks on exactly at 4
//    rows, Spacer5Weeks exactly at 5;
// 3. ArrowRight on exactly when m_currentPage != 0; ArrowLeft exactly when n >= 2 and an
//    older page exists (n - 1 != -m_currentPage);
// 4. that page on; the page shown before off when the page changed;
// 5. MonthText: the shown month "MMMM yyyy", English whatever the locale;
// 6. an earlier month: DescriptionText off; the tree starts the day-click tree with no cell;
// 7. this month: the candidate is the current month's cell with the latest Date among those
//    up to today's day number that are not Completed; TimerObject on exactly without a
//    candidate; DescriptionText on exactly when TimerObject is off and this is not the first
//    execution; the tree starts the day-click tree with the candidate (none when there is
//    none) the first time, else with no cell; the first execution is over.
// The tree is an action starting the day-click tree on that tree's own instruction; Success.
class CalendarPageHandler final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    using DayView = Engine::Ref<DailyChallengeCalenderDayView>;
    using DayClickTree = BehaviorTree::Engine::ComponentBehaviorTree<DayView>;

    Engine::Ref<DailyChallengeWindowView> m_dailyChallengeWindowView;
    Engine::Ref<DayClickTree> m_dayClickHandlerTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    int m_currentPage = 0;
    bool m_firstLaunch = true;

    CalendarPageHandler() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CalendarPageHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(int step) override;

private:
    DayView Candidate() const;
};

} // namespace Client::Runtime
