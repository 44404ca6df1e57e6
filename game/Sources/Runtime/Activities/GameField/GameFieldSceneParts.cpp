#include "game/Sources/Runtime/Activities/GameField/GameFieldSceneParts.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Render/LayerMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "game/Sources/Runtime/Activities/GameField/ChildObject.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "game/Sources/Runtime/Activities/GameField/UnlockRVCellBehaviorTree.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {
namespace {

namespace BTE = BehaviorTree::Engine;
using Engine::GameObject;

GameObject& Ui(const std::string& name, Engine::Transform& parent, bool active = true) {
    GameObject& object = GameObject::Create<Engine::RectTransform>(name, &parent);
    object.SetActive(active);
    return object;
}

template <typename T> Engine::Ref<BTE::ComponentBehaviorTree<>> AsTree(const Engine::Ref<T>& tree) {
    return Engine::Ref<BTE::ComponentBehaviorTree<>>(tree.Get());
}

Engine::Ref<Engine::TextLabel> Label(GameObject& parent, const std::string& name) {
    return Ui(name, parent.GetTransform()).AddComponent<Engine::TextLabel>();
}

// A counted target's view: its object with the trigger, content and label children.
template <typename TView> Engine::Ref<BaseLevelTargetView> Counter(GameObject& panel, const std::string& name) {
    GameObject& object = Ui(name, panel.GetTransform());
    GameObject& trigger = Ui("Trigger", object.GetTransform());
    GameObject& content = Ui("Content", object.GetTransform());
    const Engine::Ref<Engine::TextLabel> text = Label(content, "Amount");
    TView& view = BaseLevelTargetView::AddTo<TView>(object, trigger, content, text);
    view.m_completeEffect = WaitChild(object, "Complete", 300.0f);
    return Engine::Ref<BaseLevelTargetView>(&view);
}

// The target panel: the score bar, the coins bar and the counted targets, wired into the
// init tree.
void BuildTargets(GameFieldSceneParts& parts, GameObject& hud, InitLevelUIBehaviorTree& init) {
    GameObject& panel = Ui("LevelTarget", hud.GetTransform());
    parts.TargetPanel = panel;
    GameObject& score = Ui("LevelScore", panel.GetTransform());
    auto& scoreView = score.AddComponent<ScoreTargetView>();
    scoreView.m_scoreText = Label(score, "Score");
    parts.LevelScore = score;
    parts.ScoreView = scoreView;
    GameObject& coins = Ui("Coins", panel.GetTransform());
    auto& coinsView = coins.AddComponent<CoinsTargetView>();
    coinsView.m_amountText = Label(coins, "Amount");
    coinsView.m_doneEffect = WaitChild(coins, "Done", 300.0f);
    parts.CoinsView = coinsView;
    init.m_scoreTargetView = scoreView;
    init.m_coinsTargetView = coinsView;
    init.m_secondaryTargetsBackground = Ui("SecondaryTargets", panel.GetTransform());
    init.m_gemsTargetView = Counter<GemsTargetView>(panel, "Gems");
    init.m_starGemsTargetView = Counter<StarGemsTargetView>(panel, "StarGems");
    init.m_heartGemsTargetView = Counter<HeartGemsTargetView>(panel, "HeartGems");
    init.m_woodTargetView = Counter<WoodTargetView>(panel, "Wood");
    init.m_sleepingTileTargetView = Counter<SleepingTileTargetView>(panel, "SleepingTiles");
    init.m_eggsTargetView = Counter<EggsTargetView>(panel, "Eggs");
    init.m_eggsBrownTargetView = Counter<EggsBrownTargetView>(panel, "EggsBrown");
}

// The goal popup: its view with the level label, one row per target and the hide effect.
void BuildGoalPopup(GameFieldSceneParts& parts, GameObject& hud, const GameFieldPlay& play, const GameFieldBoard& board,
                    const GameFieldSceneParts::Services& services) {
    GameObject& host = Ui("GoalPopup", hud.GetTransform());
    auto& goal = host.AddComponent<InitLevelGoalPopup>();
    GameObject& view = Ui("GoalView", host.GetTransform(), false);
    parts.GoalView = view;
    goal.m_gameFieldView = board.fieldView;
    goal.m_goalView = view;
    goal.m_levelText = Label(view, "Level");
    goal.m_journeyGoalInfo = Ui("JourneyInfo", view.GetTransform(), false);
    goal.m_dailyChallengeGoalInfo = Ui("DailyChallengeInfo", view.GetTransform(), false);
    const auto row = [&](const std::string& name, Engine::Ref<GameObject>& object,
                         Engine::Ref<Engine::TextLabel>& text) {
        GameObject& made = Ui(name, view.GetTransform(), false);
        object = made;
        text = Label(made, "Amount");
    };
    row("Score", goal.m_scoreGoalView, goal.m_goalScoreText);
    row("Coins", goal.m_coinsGoalView, goal.m_goalCoinsText);
    row("Wood", goal.m_woodGoalView, goal.m_goalWoodText);
    row("Eggs", goal.m_eggsGoalView, goal.m_goalEggsText);
    row("EggsBrown", goal.m_eggsBrownGoalView, goal.m_goalEggsBrownText);
    row("Gems", goal.m_gemsGoalView, goal.m_goalGemsText);
    row("SleepingTiles", goal.m_sleepingTileGoalView, goal.m_goalSleepingTileText);
    row("HeartGems", goal.m_heartGemsGoalView, goal.m_goalHeartGemsText);
    row("StarGems", goal.m_starGemsGoalView, goal.m_goalStarGemsText);
    goal.m_isHardLabel = Ui("IsHard", view.GetTransform(), false);
    goal.m_goalViewHideEffect = WaitChild(host, "Hide", 300.0f);
    goal.m_levelConfiguration = play.Level;
    goal.m_playerProfile = services.Profile;
    goal.m_gameModeState = services.GameMode;
    parts.GoalPopup = goal;
}

// The win sequence and the level-won popup it ends with.
void BuildWin(GameFieldSceneParts& parts, GameObject& root, GameFieldPlay& play, const GameFieldBoard& board) {
    GameObject& popupParent = Ui("Popups", root.GetTransform());
    parts.WonPopup = LevelWonPopup::Build(popupParent.GetTransform());
    parts.WonPopup.PlayNextLevel->m_exitToLobbyBehaviorTree = parts.ExitToLobby;
    parts.WonPopup.PlayNextLevel->m_softCurrencyCounterViewState = parts.CoinCounterState;
    parts.WonPopup.PlayNextLevel->m_levelConfiguration = std::const_pointer_cast<LevelConfiguration>(play.Level);

    GameObject& host = GameObject::Create("LevelWin", &root.GetTransform());
    auto& win = host.AddComponent<LevelWinBehaviorTree>();
    if (parts.QuitHandler) win.m_gameSceneApplicationQuitHandler = parts.QuitHandler->GetGameObject();
    win.m_handView = board.banks->GetGameObject();
    win.m_softCurrencyPlus = parts.CoinCounter->Plus();
    win.m_winEffect = WaitChild(host, "WinEffect", 1000.0f);
    win.m_gameField = board.cellsPanel->GetGameObject();
    win.m_gameFieldUIObjects = {parts.Hud};
    if (parts.Boosters)
        win.m_gameFieldUIObjects.push_back(parts.Boosters->Root);
    win.m_showLevelWonPopupTree = AsTree(parts.WonPopup.Show);
    parts.WinSequence = win;
    play.WinCheck->m_levelWinBehaviorTree = win;
}

// A fade of a canvas group's alpha from `from` to `to` over `seconds`, on a new child of
// `owner`; its group is given by the start-up when it is created.
Effects::Tween::CanvasGroupFadeEffect& Fade(GameObject& owner, const std::string& name, float from, float to, float seconds) {
    auto& fade = GameObject::Create(name, &owner.GetTransform()).AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_from = from;
    fade.m_to = to;
    fade.SetDuration(seconds);
    return fade;
}

// The level's appearance and the background's effects, linked into the start-up and the
// level-end trees.
void BuildAppearance(GameFieldSceneParts& parts, GameObject& root, GameFieldPlay& play, GameFieldBoard& board,
                     const Engine::Ref<BackgroundView>& background) {
    LevelStartupBehaviorTree& startup = *play.Startup;
    GameObject& appearance = GameObject::Create("LevelAppearance", &root.GetTransform());

    // Behind the board camera, drawing the background canvas (and no renderer).
    auto& camera = GameObject::Create("BackgroundCamera", &appearance.GetTransform()).AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetDepth(-1);
    camera.SetCullingMask(1 << Engine::LayerMask::NameToLayer("UI")); // the background canvas's layer
    camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(board.boardCamera->BackgroundColor());
    camera.SetEnabled(static_cast<bool>(background));
    if (background) board.boardCamera->SetClearFlags(Engine::CameraClearFlags::Depth);
    parts.BackgroundCamera = camera;

    auto& hide = GameObject::Create("InstantHide", &appearance.GetTransform()).AddComponent<Effects::ParallelEffect>();
    auto& show = GameObject::Create("ShowLevel", &appearance.GetTransform()).AddComponent<Effects::ParallelEffect>();
    // The play area's drop: no effect of the packages moves the board in to the place the
    // board's build gave it, so a timed stand-in holds its length.
    show.Add(WaitChild(show.GetGameObject(), "PlayAreaDrop", 300.0f));
    if (background) {
        auto& levelShow = Fade(show.GetGameObject(), "LevelBackgroundShow", 0.0f, 1.0f, 0.3f);
        auto& levelHide = Fade(hide.GetGameObject(), "LevelBackgroundHide", 0.0f, 0.0f, 0.0f);
        show.Add(Engine::Ref<Effects::Effect<>>(&levelShow));
        hide.Add(Engine::Ref<Effects::Effect<>>(&levelHide));
        auto& exit = GameObject::Create("ExitHide", &appearance.GetTransform()).AddComponent<Effects::ParallelEffect>();
        auto& levelFade = Fade(exit.GetGameObject(), "LevelBackgroundFade", 1.0f, 0.0f, 0.3f);
        auto& lobbyShow = Fade(exit.GetGameObject(), "LobbyBackgroundShow", 0.0f, 1.0f, 0.3f);
        exit.Add(Engine::Ref<Effects::Effect<>>(&levelFade));
        exit.Add(Engine::Ref<Effects::Effect<>>(&lobbyShow));
        startup.m_levelCanvasEffects = {levelShow, levelHide, levelFade};
        startup.m_lobbyShowEffects = {lobbyShow};
        parts.ExitHide = Engine::Ref<Effects::Effect<>>(&exit);
        if (!parts.ExitToLobby->m_hideEffect) parts.ExitToLobby->m_hideEffect = parts.ExitHide;
    }
    parts.InstantHide = Engine::Ref<Effects::Effect<>>(&hide);
    parts.ShowLevel = Engine::Ref<Effects::Effect<>>(&show);

    startup.m_backgroundView = background;
    startup.m_backgroundCamera = camera;
    startup.m_instantHideEffect = parts.InstantHide;
    startup.m_showLevelEffect = parts.ShowLevel;
    parts.ExitToLobby->m_backgroundView = background;
    parts.WonPopup.PlayNextLevel->m_backgroundView = background;
}

} // namespace

GameFieldSceneParts GameFieldSceneParts::Build(GameFieldPlay& play, GameFieldBoard& board, Services services) {
    GameFieldSceneParts parts;
    GameObject& root = GameObject::Create("GameFieldScene", &board.root->GetTransform());
    GameObject& hud = Ui("LevelUI", root.GetTransform());
    parts.Hud = hud;

    GameObject& trees = GameObject::Create("LevelUITrees", &root.GetTransform());
    auto& hide = trees.AddComponent<HideLevelUIBehaviorTree>();
    auto& init = trees.AddComponent<InitLevelUIBehaviorTree>();
    BuildTargets(parts, hud, init);
    hide.m_levelScore = parts.LevelScore;
    init.m_levelConfiguration = play.Level;
    parts.HideLevelUi = hide;
    parts.LevelUi = init;

    GameObject& coins = Ui("SoftCurrency", hud.GetTransform());
    auto& coinView = coins.AddComponent<SoftCurrencyView>();
    coinView.m_plus = Ui("Plus", coins.GetTransform());
    parts.CoinCounter = coinView;
    parts.CoinCounterState = coins.AddComponent<SoftCurrencyCounterViewState>();
    board.installer->m_softCurrencyCounterViewState = parts.CoinCounterState;

    BuildGoalPopup(parts, hud, play, board, services);

    auto& onboarding = trees.AddComponent<LoadOnBoardingTutorialBehaviorTree>();
    onboarding.m_playerProfile = services.Profile;
    onboarding.m_gameConfigurationProvider = services.Configuration;
    onboarding.m_gameModeState = services.GameMode;
    parts.OnboardingLoader = onboarding;
    GameObject& danger = GameObject::Create("Danger", &root.GetTransform());
    auto& dangerTree = danger.AddComponent<DangerEffectBehaviorTree>();
    dangerTree.m_showDangerEffect = WaitChild(danger, "Show", 500.0f);
    dangerTree.m_hideDangerEffect = WaitChild(danger, "Hide", 300.0f);
    dangerTree.m_gameFieldView = board.fieldView;
    dangerTree.m_playerProfile = services.Profile;
    dangerTree.m_gameConfiguration = services.Game;
    parts.Danger = dangerTree;
    auto& banner = trees.AddComponent<ShowGameFieldBannerBehaviorTree>();
    banner.m_playerProfile = services.Profile;
    parts.Banner = banner;

    GameObject& plus = GameObject::Create("SoftCurrencyPlus", &root.GetTransform());
    auto& plusTree = plus.AddComponent<SoftCurrencyPlusOnGameFieldBehaviorTree>();
    plusTree.m_softCurrencyView = coinView;
    plusTree.m_shopActiveState = services.Shop;
    auto& plusRunner = plus.AddComponent<BTE::StartRunner>();
    plusRunner.m_tree = AsTree(Engine::Ref<SoftCurrencyPlusOnGameFieldBehaviorTree>(&plusTree));
    plusRunner.m_runInstruction = plus.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    parts.CoinsPlus = plusTree;
    parts.CoinsPlusRunner = plusRunner;

    GameObject& end = GameObject::Create("LevelEnd", &root.GetTransform());
    parts.ExitToLobby = GameObject::Create("ExitToLobby", &end.GetTransform()).AddComponent<ExitToLobbyBehaviorTree>();
    parts.Restart = GameObject::Create("RestartLevel", &end.GetTransform()).AddComponent<RestartLevelBehaviorTree>();
    board.installer->m_exitToLobbyBehaviorTree = parts.ExitToLobby;
    // Off until the start-up turns it on; the win sequence and the RV cells' video turn it off.
    GameObject& quit = GameObject::Create("GameSceneApplicationQuitHandler", &end.GetTransform());
    quit.SetActive(false);
    auto& quitHandler = quit.AddComponent<GameSceneApplicationQuitHandler>();
    quitHandler.m_gameFieldView = board.fieldView;
    quitHandler.m_showFieldChangesCommand = play.Playback;
    parts.QuitHandler = quitHandler;
    board.installer->m_gameSceneApplicationQuitHandler = quitHandler;
    play.Startup->m_gameSceneApplicationQuitHandler = quit;
    parts.LevelSave = end.AddComponent<SaveGameField>();

    GameObject& video = GameObject::Create("RewardedVideo", &root.GetTransform());
    parts.RewardedVideo = video.AddComponent<ShowRewardedVideoTree>();
    if (auto rv = board.cellTemplate->GetGameObject().GetComponentInChildren<UnlockRVCellBehaviorTree>(true))
        rv->m_showRewardedVideoTree = parts.RewardedVideo;

    BoosterBar::Services bar;
    bar.Profile = services.Profile;
    bar.Configuration = services.Configuration;
    bar.GameMode = services.GameMode;
    bar.Shop = services.Shop;
    bar.Used = services.Used;
    bar.Sender = services.Sender;
    bar.Danger = dangerTree;
    bar.CoinCounter = parts.CoinCounterState;
    bar.CoinCounterObject = coins;
    bar.TargetPanel = parts.TargetPanel;
    try {
        parts.Boosters = BoosterBar::Build(play, board, &root.GetTransform(), bar);
        play.HandPowerup.DropTree->m_showUiTree = AsTree(parts.Boosters->ShowUi);
        play.HandPowerup.DropTree->m_handCancelUi = parts.Boosters->HandCancelUi;
    } catch (const std::exception& error) {
        // What it built so far stays inactive.
        Engine::Log::Error("The game field has no booster bar: {}", error.what());
    }

    BuildWin(parts, root, play, board);
    plusTree.m_playNextLevelPopup = parts.WonPopup.View->GetGameObject();
    BuildAppearance(parts, root, play, board, services.Background);

    LevelStartupBehaviorTree& startup = *play.Startup;
    startup.m_hideLevelUiTree = AsTree(parts.HideLevelUi);
    startup.m_levelUiTree = AsTree(parts.LevelUi);
    startup.m_goalPopupTree = AsTree(parts.GoalPopup);
    startup.m_onboardingLoaderTree = AsTree(parts.OnboardingLoader);
    startup.m_dangerEffectTree = dangerTree;
    startup.m_bannerTree = AsTree(parts.Banner);
    play.LossCheck->m_dangerEffectTree = dangerTree;
    return parts;
}

} // namespace Client::Runtime
