#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

// The restart popup's variants in the settings popup over a level. Services left unset are
// resolved from the scene (the settings popup's, whose parent is the level's).
namespace Client::Runtime {

// The settings confirm. Screen_Interaction "Confirm_Retry" / "Retry", then with lives above 0
// or infinite lives:
//  1. unless no ads, the "restart_level" interstitial (cancelled with the scene), whatever it does;
//  2. without infinite lives: the lives' last update now, one life taken, the lives
//     Item_Transaction (-1, "Restart_Level", "game_end", the moves made), and outside the daily
//     challenge the level's lose count 0;
//  3. journey: WinStreak 0, the streak progress reset, "complete_levels_in_row" 0;
//  4. Game_End Restart; the next Game_Start {Restart, "Restart_Level"};
//  5. the level file deleted and the current activity reloaded (each a try step);
//  6. the settings popup's close tree.
// Without lives: the popup hidden, Screen_Shown "Restore_Lives" {"source": "Settings"}, the
// lives popup's show tree.
class RestartLevelFromSettingsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RestartLevelPopupView> m_popupView;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showLivesPopupBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_hideSettingsPopupBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<IProfileAnalytics> m_profileAnalytics;
    std::shared_ptr<ILevelEndAnalytics> m_levelAnalytics;
    std::shared_ptr<IStreakProgress> m_streakProgress;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<IReloadCurrentActivityCommand> m_reloadCurrentActivityCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestartLevelFromSettingsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The settings popup's "Retry". Screen_Interaction "Settings" / "Retry", then:
// - daily challenge: the retry button hidden, the rewarded-video flow ("daily_challenge_restart",
//   the configuration's RetryInterstitialPlacement read at build); watched: Game_End Restart,
//   the next Game_Start {Restart, "Restart_Level"}, the day's lose count 0 when it exists, the
//   settings popup's close, the day's level file deleted, the activity reloaded; else the
//   error "reward ad video was skipped" and the button shown again;
// - journey: the restart popup shown and the settings content hidden.
class SettingPopupRestartBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Source = "daily_challenge_restart";

    Engine::Ref<Engine::GameObject> m_retryButton;
    Engine::Ref<Engine::GameObject> m_settingPopupContent;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showRestartLevelPopupBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_hideSettingsPopupBehaviorTree;
    Engine::Ref<ShowRewardedVideoTree> m_showRewardedVideoTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    std::shared_ptr<DailyChallengeGeneralConfigurationProvider> m_dailyChallengeGeneralConfigurationProvider;
    std::shared_ptr<ILevelEndAnalytics> m_levelAnalytics;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<IReloadCurrentActivityCommand> m_reloadCurrentActivityCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SettingPopupRestartBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The restart popup's close in the settings popup: Screen_Interaction "Restart_Level" /
// "Close", the popup hidden, the settings content shown again.
class SettingPopupHideRestartBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RestartLevelPopupView> m_popupView;
    Engine::Ref<Engine::GameObject> m_settingPopupContent;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SettingPopupHideRestartBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_settingPopupContent);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
