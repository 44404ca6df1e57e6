#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/InitializeGameFieldCommand.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/BankStackInjectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DangerEffectBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/ILoadGameSaveCommand.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/RestoreSavedLevelCommand.h"
#include "game/Sources/Runtime/Activities/GameField/SetBanksPositionCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/UpdateBanksBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "game/Sources/Runtime/System/UI/LoadingOverlay.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

namespace Client::Runtime {

// The hand the start-up shows: none for a new level (a hand is generated), the saved one for
// a continued level.
class BanksState final : public ValueState<std::optional<Hand>> {};

// The first tree of the game field: built once and run once by the scene's runner, it turns
// the installed scene into a playable level.
// At build, in order: every UsedPowerups entry and the revive, play-on and rewarded-unlock
// counters to 0; GameStartTimeState to the engine time; the saved level of the bound level
// (m_loadGameSaveCommand; the level is continued when one came back); the background camera
// on the background view, its canvas on, the loading overlay hidden; UpdateLevelAttempts;
// the chapter index of the profile's current level.
// Then a sequence of 23 steps (see the .cpp for each); the waits are 400 ms after the start
// sound, the show-level effect's end, the chip appearance time before the danger tree, and
// one frame while "Lobby" is loaded. A step whose object or service is unset does nothing;
// the services left unset are resolved from the scene when it is injected.
class LevelStartupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* MainSceneName = "Activity_Main";
    static constexpr const char* LobbySceneName = "Lobby";

    // Creation: the background view's level canvas group goes to these show and fade
    // effects, its background canvas group to each lobby show effect.
    Engine::Ref<BackgroundView> m_backgroundView;
    std::vector<Engine::Ref<Effects::Tween::CanvasGroupFadeEffect>> m_levelCanvasEffects;
    std::vector<Engine::Ref<Effects::Tween::CanvasGroupFadeEffect>> m_lobbyShowEffects;

    // Build time.
    std::shared_ptr<const LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<UsedPowerups> m_usedPowerups;
    std::shared_ptr<UsedReviveState> m_usedReviveState;
    std::shared_ptr<UsedPlayOnState> m_usedPlayOnState;
    std::shared_ptr<UsedRvUnlockState> m_usedRvUnlockState;
    std::shared_ptr<GameStartTimeState> m_gameStartTimeState;
    std::shared_ptr<ILoadGameSaveCommand> m_loadGameSaveCommand;
    Engine::Ref<Engine::Camera> m_backgroundCamera;
    Engine::Ref<LoadingOverlay> m_loadingOverlay;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;

    // The sequence.
    std::shared_ptr<IProfileSaveCommand> m_savePlayerProfileCommand;
    std::shared_ptr<SwitchedFromDifferentActivityState> m_switchedFromDifferentActivityState;
    Engine::Ref<Effects::Effect<>> m_instantHideEffect;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_hideLevelUiTree;
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<InitializeGameFieldCommand> m_initializeGameFieldCommand;
    Engine::Ref<Engine::GameObject> m_gameSceneApplicationQuitHandler;
    Engine::Ref<Commands::Engine::ComponentCommand<>> m_setBanksPositionCommand; // a SetBanksPositionCommand in the scene
    std::shared_ptr<Commands::ICommand<const SavedLevelConfiguration&, void>> m_restoreSavedLevelCommand; // RestoreSavedLevelCommand
    std::shared_ptr<Commands::ICommand<>> m_deleteLevelSaveCommand;                                     // DeleteLevelSaveCommand
    std::shared_ptr<BanksState> m_banksState;
    std::shared_ptr<Commands::INoResponseCommand<Analytics::AnalyticsEventData>> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Commands::INoResponseCommand<Analytics::GameStartAnalyticsEventData>> m_sendGameStartAnalyticsCommand;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<GameFieldEnterSourceState> m_gameFieldEnterSourceState;
    Engine::Ref<ShowFieldChangesCommand> m_showFieldChangesCommand; // the counters and the level
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_levelUiTree;
    Engine::Ref<JoinRaceNotificationBehaviorTree> m_joinRaceNoticeTree; // run with LevelStart
    std::shared_ptr<LoseLevelState> m_loseLevelState;
    std::shared_ptr<ILevelEndPopups> m_popups;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_goalPopupTree;
    Engine::Ref<Effects::Effect<>> m_showLevelEffect;
    // The board's stacks appearing with the show-level effect (started beside it).
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_boardAppearanceTree;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    Engine::Ref<Engine::Transform> m_handInputCollider;
    Engine::Ref<Engine::Transform> m_handView;
    Engine::Ref<UpdateBanksBehaviorTree> m_updateBanksTree;
    Engine::Ref<LevelWinDispatcherBehaviorTree> m_winDispatcherTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_onboardingLoaderTree;
    double m_chipAppearanceTime = 1500.0; // ms
    Engine::Ref<DangerEffectBehaviorTree> m_dangerEffectTree;
    std::shared_ptr<LevelAppearedState> m_levelAppearedState;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_bannerTree;

    // Counts the attempt: nothing when continuing; journey: LevelAttemptNumber + 1 on the
    // same AttemptedLevel, else AttemptedLevel = CurrentLevel and 1; daily challenge:
    // LevelsAttempts at the challenge's date + 1 (1 when absent); another mode raises
    // "unsupported game mode: {mode}". Without a profile nothing is counted.
    void UpdateLevelAttempts(bool continuing);

    // What the last build decided.
    bool Continuing() const noexcept { return m_saved != nullptr; }
    int ChapterIndex() const noexcept { return m_chapterIndex; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelStartupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<const SavedLevelConfiguration> m_saved;
    int m_chapterIndex = -1;
};

} // namespace Client::Runtime
