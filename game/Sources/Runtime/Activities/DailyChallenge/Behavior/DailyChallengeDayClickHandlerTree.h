#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

class CalendarSelectedDayState;
class DailyChallengeConfiguration;
class DailyChallengeWindowView;
class HapticsConfigurationProvider;
class PlayerProfile;
class ShowComeBackCaptionBehaviorTree;
namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}
namespace Haptic {
class PlayOneShotHaptic;
}

// A tap on a day cell of the current month (or the page handler's selection: the automatic
// first one, or none). With v the argument and p the cell selected before; everything is
// decided while the tree is built, from the clock and the profile:
// 1. v none, p none: PlayButtonParent off;
// 2. v none: p deselected, PlayButtonParent off; nothing stays selected;
// 3. v's Date later than now (a future day): the selection stays as it is; the running
//    come-back caption is stopped and started again with v's Date on its own instruction;
// 4. p none: v selected;  5. otherwise p deselected, then v selected (also when v is p).
// Deselect p: its two selected backgrounds off; its LockImage on exactly when p's day is
// Unlocked and not today.
// Select v, a Sequence: CalendarSelectedDayState = v's day; SelectedDayBackground on when the
// day is free, SelectedDayBeforeBackground when locked; LockImage off; PlayButtonParent on;
// DescriptionText off; PlayButtonFree on exactly when free, PlayButtonAd exactly when locked;
// IsHardLevelBadge on exactly when the month's level of the day is hard (Levels[day - 1], a
// day past the list the last level); unless this is the window's first selection: the first
// haptic of type SelectDCDay, then Screen_Interaction "Calendar" "locked_day" / "unlocked_day",
// DailyChallenge, {"seed": "yyMMdd"}; the first selection is over.
// A month without a level (or without a configuration) selects the day with both play buttons
// and the badge off, and logs one error. An execution with no cell also ends the window's
// first selection, so the first tap in a window that had no day to select is reported.
class DailyChallengeDayClickHandlerTree final
    : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<DailyChallengeCalenderDayView>> {
public:
    using DayView = Engine::Ref<DailyChallengeCalenderDayView>;

    Engine::Ref<DailyChallengeWindowView> m_windowView;
    Engine::Ref<CalendarSelectedDayState> m_calendarSelectedDayState;
    Engine::Ref<ShowComeBackCaptionBehaviorTree> m_showComeBackCaptionBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<DailyChallengeConfiguration>> m_dailyChallengeConfigurationProvider;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    DayView m_previousSelectedDailyChallengeDay;
    std::shared_ptr<BehaviorTree::StateProperty<bool>> m_initialSelect = std::make_shared<BehaviorTree::StateProperty<bool>>(true);

    DailyChallengeDayClickHandlerTree() { m_disableCache = true; }
    // A copy has no selection and its own first selection to come.
    DailyChallengeDayClickHandlerTree(const DailyChallengeDayClickHandlerTree& other);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeDayClickHandlerTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(DayView cell) override;

private:
    BehaviorTree::NodePtr Deselect(const DayView& cell) const;
    BehaviorTree::NodePtr Select(const DayView& cell);
    BehaviorTree::NodePtr HidePlayButton() const;
    BehaviorTree::NodePtr ShowComeBackCaption(const DayView& cell) const;
};

} // namespace Client::Runtime
