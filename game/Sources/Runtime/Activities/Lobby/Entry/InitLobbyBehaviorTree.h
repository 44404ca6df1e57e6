#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Entry/LobbyEntryTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/LoadAssetBundlesBehaviorTree.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

namespace Engine {
class ISettingsStore;
}

namespace Client::Runtime {

class AnyLevelWasPassedState;
class AvatarsCollection;
class DailyChallengeConfigurationProvider;
class DailyChallengeGeneralConfigurationProvider;
class ExitToLobbySourceState;
class GameConfigurationProvider;
class GameModeState;
struct LevelsConfiguration;
class LevelsOrderConfiguration;
class LobbyNavigationBlockState;
class NextActivityIsReadyState;
class NumOfLobbyVisitsState;
class RaceConfigurationProvider;
class ShowLobbyNavigationEffectsState;
class SwipeDetectionState;
class SwitchedFromDifferentActivityState;
class IWeeklyQuestsObserver;

namespace Analytics {
class SendEventStartAnalyticsEventCommand;
class SendGenericAnalyticsEventCommand;
} // namespace Analytics

// The lobby's entry, run once per load of "Lobby" by the asset-bundle tree.
// When it wakes: the saved weekly-quest progress handed to the observer in order (a throwing
// notification is logged and the next one goes on) and cleared; the daily challenge moved
// to this month (Event_Start when it was new); the fade effects aimed at the background.
// Its tree: the journey mode, the level label, badge and progress, the lobby's Screen_Shown,
// "Lobby" active, the map revealed (the activity ready early, every island, the current or
// the previous chapter, the chapter completion, the backgrounds, the chapter buttons, then
// navigation and touches released whatever happened since the islands), and the features.
// A level in no chapter shows chapter 0. What is not set is resolved from the scene's
// context when injected.
class InitLobbyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextLabel> m_levelText;
    Engine::Ref<Engine::GameObject> m_hardLevelGo;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::TextLabel> m_percentageText;
    Engine::Ref<Engine::GameObject> m_islandShadow;
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    Engine::Ref<Engine::GameObject> m_loadingPanel;
    Engine::Ref<Engine::CanvasGroup> m_uiCanvasGroup;

    Engine::Ref<Effects::Effect<>> m_hideInstantEffect;
    Engine::Ref<Effects::Effect<>> m_hideLevelUiEffect;
    Engine::Ref<Effects::Effect<>> m_showLobbyEffect;
    Engine::Ref<Effects::Effect<>> m_showUiEffect;
    std::vector<Engine::Ref<Effects::Tween::CanvasGroupFadeEffect>> m_nextCanvasGroupFadeEffects;
    Engine::Ref<Effects::Tween::CanvasGroupFadeEffect> m_currentGroupFadeEffect;
    Engine::Ref<Effects::Tween::CanvasGroupFadeEffect> m_currentLevelGroupFadeEffect;

    std::shared_ptr<ILobbyFeaturesAppearanceBehaviorTree> m_featuresAppearanceTree;
    // The chapter check (`CheckChapterCompleteBehaviorTree` in the lobby): completion or view.
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_checkChapterCompleteBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_initChapterButtonsBehaviorTree;
    Engine::Ref<LoadChaptersBehaviorTree> m_loadChaptersBehaviorTree;
    std::shared_ptr<IRaceLobbyLevelUpBehaviorTree> m_raceLevelUpTree;
    std::shared_ptr<IStreakLobbyButtonProgressBehaviorTree> m_streakLobbyButtonProgressBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_raceLevelUpRunInstruction;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_streakRunInstruction;

    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetCommand;
    Engine::Ref<ShowHexidentsCommand> m_showHexidentsCommand;
    Engine::Ref<LoadChapterIslandCommand> m_loadChapterIslandCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<LevelsConfiguration> m_levelsConfiguration;
    std::shared_ptr<LevelsOrderConfiguration> m_levelsOrderConfiguration;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<DailyChallengeConfigurationProvider> m_dailyChallengeConfigurationProvider;
    std::shared_ptr<DailyChallengeGeneralConfigurationProvider> m_dailyChallengeGeneralConfigurationProvider;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    Engine::Ref<BackgroundView> m_backgroundView;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;

    std::shared_ptr<NumOfLobbyVisitsState> m_numOfLobbyVisitsState;
    std::shared_ptr<ShowLobbyNavigationEffectsState> m_showLobbyNavigationEffectsState;
    std::shared_ptr<LobbyNavigationBlockState> m_lobbyNavigationBlockState;
    Engine::Ref<LobbyInitChapterReadyState> m_lobbyInitChapterReadyState;
    Engine::Ref<LobbyHexidentsFlyDelayState> m_lobbyHexidentsFlyDelayState;
    Engine::Ref<IslandsState> m_islandsState;
    std::shared_ptr<CurrentIslandsBackgroundState> m_currentIslandsBackgroundState;
    std::shared_ptr<NextIslandBackgroundState> m_nextIslandBackgroundState;
    std::shared_ptr<LevelBackgroundState> m_levelBackgroundState;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<SwitchedFromDifferentActivityState> m_switchedFromDifferentActivityState;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;
    std::shared_ptr<ExitToLobbySourceState> m_exitToLobbySourceState;
    std::shared_ptr<AnyLevelWasPassedState> m_anyLevelWasPassedState;
    // The stored settings (none: the runtime's).
    std::shared_ptr<Engine::ISettingsStore> m_settings;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitLobbyBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    // The creation hook's parts, in their order.
    void ApplySavedWeeklyQuests();
    void UpdateDailyChallenge();
    void WireFades();
    // The lobby's Screen_Shown, sent at once.
    void SendLobbyEnterAnalytics();
    // The map's reveal.
    BehaviorTree::NodePtr ShowLobbyAppearance();
    // True while a lobby feature waits to be introduced; unlock levels fixed now.
    std::function<bool()> AnyUnlockAvailable();

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    Engine::ISettingsStore& Settings() const;
};

} // namespace Client::Runtime
