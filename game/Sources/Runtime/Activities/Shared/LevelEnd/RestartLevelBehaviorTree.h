#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// A new attempt of the level, run by the popups that offer a restart. A sequence:
//  1. unless the player has no ads, the "restart_level" interstitial (cancelled with the
//     tree's scene); whatever its outcome, on;
//  2. with lives above 0 and no infinite lives: PlayerLivesLastUpdateTime = UTC now, one life
//     taken, the lives Item_Transaction (-1, "Restart_Level", "game_end", the moves made);
//  3. the level's loss count cleared: the day's entry of CurrentDCLevelsLoseNumber becomes 0
//     when it exists (daily challenge), else CurrentLevelLoseNumber 0;
//  4. journey only: WinStreak 0, the streak progress reset, "complete_levels_in_row" 0;
//  5. only in a scene named "SettingsPopup" (a restart mid-level): Game_End Restart;
//  6. GameStartAnalyticsDataState = {Restart, "Restart"} for the next start-up;
//  7. the level file deleted (a failure is logged and ends the sequence there);
//  8. the current activity reloaded.
// Without a profile steps 2-4 do nothing; other unset services skip their step. The services
// left unset are resolved from the scene when it is injected.
class RestartLevelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SettingsPopupScene = "SettingsPopup";

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<IProfileAnalytics> m_profileAnalytics;
    std::shared_ptr<ILevelEndAnalytics> m_levelAnalytics;
    std::shared_ptr<IStreakProgress> m_streakProgress;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<IReloadCurrentActivityCommand> m_reloadCurrentActivityCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestartLevelBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
