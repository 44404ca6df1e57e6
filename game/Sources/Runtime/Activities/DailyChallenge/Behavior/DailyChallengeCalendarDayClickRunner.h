#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

class DailyChallengeDayClickHandlerTree;

// Starts the day-click tree for the cell last tapped. Its tree is m_tree executed with m_view.
// - Initialize(cells): listens to Selected of each cell (the current month's; the window
//   start-up hands them over). Subscriptions end with the runner.
// - ViewSelected(cell): only when the month number of the cell's Date is now's (local; the
//   year is not compared) the cell becomes m_view and the runner starts; otherwise nothing.
class DailyChallengeCalendarDayClickRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    using DayView = Engine::Ref<DailyChallengeCalenderDayView>;

    Engine::Ref<DailyChallengeDayClickHandlerTree> m_tree;
    DayView m_view;

    DailyChallengeCalendarDayClickRunner() = default;
    // A copy listens to nothing until initialised.
    DailyChallengeCalendarDayClickRunner(const DailyChallengeCalendarDayClickRunner& other)
        : BaseRunner(other), m_tree(other.m_tree), m_view(other.m_view) {}

    void Initialize(const std::vector<DayView>& cells);
    void ViewSelected(const DayView& cell);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeCalendarDayClickRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Tree() override;
    void OnDestroy() override { m_subscriptions.clear(); }

private:
    std::vector<Engine::Connection> m_subscriptions;
};

} // namespace Client::Runtime
