#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterBar.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationParts.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelWinBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/SaveGameField.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/InitLevelGoalPopup.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/InitLevelUIBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/ShowGameFieldBannerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/SoftCurrencyPlusOnGameFieldBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonPopup.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialTrees.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopup.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopup.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopup.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopup.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/RestartLevelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime {

// What the game-field scene holds beside the board and the play, built by code over them:
// the heads-up display ("LevelUI": the target counters, the coins counter with its plus, the
// goal popup), the level-UI trees the start-up starts (hide, init, goal popup, onboarding
// loader, danger, banner), the coins-plus loop on its start runner, the win sequence with the
// level-won popup, the booster bar, the exit and restart trees, the level save on pause and
// quit, the focus handler, the game-over popup, the rewarded-video flow of the RV cells
// and the revive, and the join-race banner. docs/architecture/
// game-field-scene.md lists each tree with what starts it. Services left unset are resolved
// from the scene when it is injected.
// With a background the start-up, the next-level tree and the exit tree hold it, and its
// level and whole-background canvas groups go to the start-up's level and lobby effects
// when the start-up is created.
struct GameFieldSceneParts {
    struct Services {
        std::shared_ptr<PlayerProfile> Profile;
        std::shared_ptr<IConfigurationProvider<GameConfiguration>> Configuration;
        std::shared_ptr<const GameConfiguration> Game; // the configuration the play was built with
        std::shared_ptr<GameModeState> GameMode;
        std::shared_ptr<ShopActiveState> Shop;
        std::shared_ptr<UsedPowerups> Used;
        std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> Sender;
        // The run's shared background (none: a tool's scene, which has no background).
        Engine::Ref<BackgroundView> Background;
    };

    Engine::Ref<Engine::GameObject> Hud;
    Engine::Ref<Engine::GameObject> TargetPanel;
    Engine::Ref<Engine::GameObject> LevelScore;
    Engine::Ref<Engine::TextLabel> LevelNumber; // "Level {n}" at the top, written with the goal popup's
    Engine::Ref<ScoreTargetView> ScoreView;
    Engine::Ref<CoinsTargetView> CoinsView;
    Engine::Ref<SoftCurrencyView> CoinCounter;
    Engine::Ref<SoftCurrencyCounterViewState> CoinCounterState;
    Engine::Ref<HideLevelUIBehaviorTree> HideLevelUi;
    Engine::Ref<InitLevelUIBehaviorTree> LevelUi;
    Engine::Ref<InitLevelGoalPopup> GoalPopup;
    Engine::Ref<Engine::GameObject> GoalView;
    Engine::Ref<LoadOnBoardingTutorialBehaviorTree> OnboardingLoader;
    Engine::Ref<DangerEffectBehaviorTree> Danger;
    Engine::Ref<ShowGameFieldBannerBehaviorTree> Banner;
    Engine::Ref<SoftCurrencyPlusOnGameFieldBehaviorTree> CoinsPlus;
    Engine::Ref<BehaviorTree::Engine::StartRunner> CoinsPlusRunner;
    Engine::Ref<LevelWinBehaviorTree> WinSequence;
    LevelWonPopup WonPopup;
    GameOverPopup GameOver; // shown by the scene's ILevelEndPopups after a loss
    // Shown instead of the restart-level popup when the game-over close would break a streak.
    StreakBrokenWarningPopup StreakWarning;
    // The session popups (GameFieldSessionPopups.h): the restart-level popup the game-over
    // close opens, and the lives popup its confirm opens without lives.
    RestartLevelPopup RestartPopup;
    LivesPopup Lives;
    std::shared_ptr<BoosterBar> Boosters;
    Engine::Ref<ExitToLobbyBehaviorTree> ExitToLobby;
    Engine::Ref<RestartLevelBehaviorTree> Restart;
    // "LevelEnd/GameSceneApplicationQuitHandler": on from the start-up's step 7 to the win.
    Engine::Ref<GameSceneApplicationQuitHandler> QuitHandler;
    // The level's appearance ("LevelAppearance"): the background camera (enabled with a
    // background, behind the board camera, which then clears depth only), the instant hide
    // (the level background's group to 0 at once; empty without a background), the show-level
    // effect (the play area's drop, 300 ms, beside the level background's fade-in) and, with a
    // background, the exit's hide (the level background fading out as the whole background
    // fades in for the lobby).
    Engine::Ref<Engine::Camera> BackgroundCamera;
    Engine::Ref<Effects::Effect<>> InstantHide;
    Engine::Ref<Effects::Effect<>> ShowLevel;
    Engine::Ref<Effects::Effect<>> ExitHide;
    Engine::Ref<SaveGameField> LevelSave; // writes the level file on pause and on quit
    Engine::Ref<ShowRewardedVideoTree> RewardedVideo; // the flow the RV cells' unlock runs
    // The join-race banner, its join button and the start-reward overlay; the start-up runs the
    // banner at the level start, the level-won popup through the scene's IRaceNotices.
    JoinRaceNotificationParts JoinRace;

    // Builds the parts under a "LevelUI" object and links them into the play's start-up, win
    // check, loss check and hand booster.
    static GameFieldSceneParts Build(GameFieldPlay& play, GameFieldBoard& board, Services services);
};

} // namespace Client::Runtime
