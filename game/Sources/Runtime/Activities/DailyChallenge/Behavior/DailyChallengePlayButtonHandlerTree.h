#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class CalendarSelectedDayState;
class DailyChallengeDateState;
class DailyChallengeWindowView;
class GameFieldEnterSourceState;
class GameModeState;
class ILoadNextActivityCommand;
class IUnloadActivityCommand;
class NextActivityIsReadyState;
class PlayerProfile;
class ShowDailyChallengeWindowState;
namespace Analytics {
class GameStartAnalyticsDataState;
class SendFunnelAnalyticsEventCommand;
class SendScreenInteractionAnalyticsEventCommand;
} // namespace Analytics

// The calendar's play buttons (free and video). Built at each press, with d the selected day
// of now's month (CalendarSelectedDayState):
// - the window's month (the month of the clock when the window woke) is not now's, or d is not
//   a day of now's month: a warning, nothing started, and the window reopens itself for the new
//   month (CalendarReload on an object of its own); no day selected: a warning, nothing;
// - free (d Unlocked or today): a Sequence of Screen_Interaction "Calendar" "play" and the
//   level start;
// - else: Screen_Interaction "Calendar" "Play_RV" with "details" "ad_available" /
//   "no_ad_available" (the ad manager's cached rewarded video when the step runs); the
//   rewarded-video tree with a new flag and source "daily_challenge_unlock"; the flag must
//   be true (else the Sequence fails: nothing starts, the window stays usable); the level start.
// Both events carry {"seed": "yyMMdd"} and game mode DailyChallenge.
// The level start: LastPlayedDayNum = the day; GameModeState DailyChallenge;
// DailyChallengeDateState = d; PopupCanvasGroup not interactable; ShowDailyChallengeWindowState
// true; Unlocked true; d recorded Unlocked (a Completed day stays Completed); the entry source
// "DailyChallenge"; the pending Game_Start from "Calendar" (Continue when d's saved-level file
// exists, else Restart when LevelsAttempts counts d at least once, else New; decided at the
// press, before any video) and, while TutorialObject is on, the funnel
// "Daily_Challenge_Tutorial_Complete" "Lobby" Journey; "GameField" requested; a wait until the
// next activity is ready; "DailyChallenge" unloaded; "Lobby" unloaded. A request to the
// dispatcher that throws is logged, the window is made interactable again and the tree fails.
class DailyChallengePlayButtonHandlerTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* RewardedVideoSource = "daily_challenge_unlock";
    static constexpr const char* EnterSource = "Calendar";

    Engine::Ref<DailyChallengeWindowView> m_windowView;
    Engine::Ref<CalendarSelectedDayState> m_calendarSelectedDayState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    std::shared_ptr<ILoadNextActivityCommand> m_loadNextActivityCommand;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;
    std::shared_ptr<IUnloadActivityCommand> m_unloadActivityCommand;
    std::shared_ptr<ShowDailyChallengeWindowState> m_showDailyChallengeWindowState;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<ShowRewardedVideoInput>> m_showRewardedVideoTree;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<GameFieldEnterSourceState> m_gameFieldEnterSourceState;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<Analytics::SendFunnelAnalyticsEventCommand> m_sendFunnelAnalyticsEventCommand;

    DailyChallengePlayButtonHandlerTree() { m_disableCache = true; }
    DailyChallengePlayButtonHandlerTree(const DailyChallengePlayButtonHandlerTree& other) = default;

    // The first of the month the window was opened in (set when the component wakes).
    const Engine::DateTime& WindowMonth() const noexcept { return m_windowMonth; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengePlayButtonHandlerTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    // The window reopened as the midnight timer does, driven from an object of its own (this
    // tree's object goes with the window).
    BehaviorTree::NodePtr ReloadWindow() const;

    Engine::DateTime m_windowMonth;
};

} // namespace Client::Runtime
