#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

class CalendarPageHandler;
class DailyChallengeCalendarDayClickRunner;
class DailyChallengeWindowTimerTree;
class DailyChallengeWindowView;
class IDailyChallengeProgressTree;
class PlayerProfile;
class ShowDailyChallengeWindowState;
class ShowInfoOverlayTree;
namespace Analytics {
class SendFunnelAnalyticsEventCommand;
}

// The calendar window's start-up, run once when the window scene starts. While it is built,
// in order: the stale day entries removed (CalendarCleanup); the current month's page, its
// cells kept in m_dayViews; the earlier months' pages (CalendarMonthPages); the cells handed
// to the day-click runner and appended to the view's CurrentWeekDayViews; the page template
// taken out of PagesParent; the page handler's tree for step 0 and the progress tree built.
// The tree is a Sequence:
// 1. the sound DCPopupIntro;
// 2. LastOpenDate = today;
// 3. while Unlocked is false (first use): the information overlay shown, until it is
//    inactive, TutorialObject on, funnel "Daily_Challenge_Unlock" "Calendar" DailyChallenge;
// 4. push permission NotDetermined or Denied: IsNotificationsEnabled = false and the
//    checkmark off; otherwise the checkmark on exactly when IsNotificationsEnabled;
// 5. ShowDailyChallengeWindowState = false;
// 6. the page handler's tree (it starts the first selection);
// 7. the window timer started on its own run instruction, not waited for;
// 8. the progress tree; the start-up ends with it.
class DailyChallengeWindowInitialization final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    using DayView = Engine::Ref<DailyChallengeCalenderDayView>;
    using SoundPlayer = Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>;

    static constexpr const char* UnlockFunnel = "Daily_Challenge_Unlock";
    static constexpr const char* Screen = "Calendar";

    DayView m_dayItemTemplate;
    Engine::Ref<Engine::GameObject> m_pageTemplate;
    Engine::Ref<DailyChallengeCalendarDayClickRunner> m_dailyChallengeCalendarDayClickRunner;
    Engine::Ref<DailyChallengeWindowView> m_dailyChallengeWindowView;
    Engine::Ref<CalendarPageHandler> m_calendarPageHandler;
    Engine::Ref<IDailyChallengeProgressTree> m_progressUpdateTree;
    Engine::Ref<DailyChallengeWindowTimerTree> m_dailyChallengeWindowTimerTree;
    Engine::Ref<ShowInfoOverlayTree> m_infoOverlayTree;
    Engine::Ref<Engine::GameObject> m_enableNotificationsCheck;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ShowDailyChallengeWindowState> m_showDailyChallengeWindowState;
    Engine::Ref<SoundPlayer> m_playOneShotEffect;
    std::shared_ptr<Analytics::SendFunnelAnalyticsEventCommand> m_sendFunnelAnalyticsEventCommand;
    std::vector<DayView> m_dayViews;

    DailyChallengeWindowInitialization() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    void BuildPages();
    BehaviorTree::NodePtr FirstUse() const;
    BehaviorTree::NodePtr ReminderCheckbox() const;
};

} // namespace Client::Runtime
