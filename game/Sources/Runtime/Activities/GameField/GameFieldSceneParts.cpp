/*
 * Builds what surrounds the board in a level (the interface, popups, win and loss sequences,
 * danger warning and background fades) and wires it by setting members on the trees. Build is the
 * way in; its helpers fill fields of GameFieldSceneParts that later helpers copy, so a helper run
 * too early would copy empty references. Links also go outward: the playback, the start-up, the
 * win and loss checks and the board's installer receive objects made here. The canvases stack by
 * number: danger warning 5, level interface 10, boosters 20, popups 30, coins counter 35.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldSceneParts.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldSessionPopups.h"
#include "game/Sources/Runtime/Activities/Shared/Targets/TargetRowSlots.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Render/LayerMask.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotice.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/CoveredControlGate.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/OpenShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/RaceNotices.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/ShowRaceLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/UnlockRVCellBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsButton.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/SliderFillEffect.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Decorators/LoopedEffect.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {
namespace {

namespace BTE = BehaviorTree::Engine;
using Engine::GameObject;

// A bare interface object with a RectTransform and nothing drawn, used for holders and triggers.
GameObject& Ui(const std::string& name, Engine::Transform& parent, bool active = true) {
    GameObject& object = GameObject::Create<Engine::RectTransform>(name, &parent);
    object.SetActive(active);
    return object;
}

// Rebuilds the reference over the base tree type, which is what the start-up, the runners and
// other trees store. It points at the same component, and compiles only when T derives from that
// base.
template <typename T> Engine::Ref<BTE::ComponentBehaviorTree<>> AsTree(const Engine::Ref<T>& tree) {
    return Engine::Ref<BTE::ComponentBehaviorTree<>>(tree.Get());
}

// The slot width given to RowSlots. The boxes are drawn 10 narrower, 190 in a slot of 200, which
// leaves a gap between neighbours.
constexpr float CounterWidth = 200.0f;

// A counted target's view: its object with the trigger, content and label children; the
// content holds the icon and the amount.
template <typename TView>
Engine::Ref<BaseLevelTargetView> Counter(GameObject& row, const std::string& name, Look::Icon icon, CounterSlot slot) {
    // Reads only the slot's position, not its shown flag, so the view is laid out the same way
    // whether or not the level has this target.
    GameObject& object = Look::Box(name, row.GetTransform(), {0.5f, 0.5f}, slot.position, {CounterWidth - 10, 90});
    GameObject& trigger = Ui("Trigger", object.GetTransform());
    GameObject& content = Ui("Content", object.GetTransform());
    Look::Fill(content);
    Look::IconShape(Look::Box("Icon", content.GetTransform(), {0, 0.5f}, {45, 0}, {80, 80}), icon);
    GameObject& amount = Look::Box("Amount", content.GetTransform(), {1, 0.5f}, {-55, 0}, {110, 90});
    const Engine::Ref<Engine::TextLabel> text = Look::Label(amount, Look::FontSize::Counter);
    // TView decides which component is added; callers get it back as the common base type, which
    // lets one function serve all the counted targets.
    TView& view = BaseLevelTargetView::AddTo<TView>(object, trigger, content, text);
    // A timed wait fills the effect's place, so completing a target takes its time without a
    // visual of its own.
    view.m_completeEffect = WaitChild(object, "Complete", 300.0f);
    return Engine::Ref<BaseLevelTargetView>(&view);
}

// A bar whose fill the playback's slider effect moves.
Engine::Ref<SliderFillEffect> BarWithFill(GameObject& object, Engine::Color color) {
    // The slider and the effect that moves it sit on the same object, so the caller only has to
    // keep the effect.
    Engine::Slider& slider = Look::Bar(object, color);
    auto& fill = object.AddComponent<SliderFillEffect>();
    fill.m_target = slider;
    fill.SetDuration(0.3f);
    return fill;
}

// The target panel at the top: the level number, the score bar with its "score/target"
// label, and the row of counted targets (coins among them), wired into the init tree.
void BuildTargets(GameFieldSceneParts& parts, GameObject& hud, InitLevelUIBehaviorTree& init, const LevelConfiguration& level) {
    GameObject& panel = Look::Box("LevelTarget", hud.GetTransform(), {0.5f, 1}, {0, -140}, {1020, 240});
    Look::Panel(panel);
    parts.TargetPanel = panel;
    // BuildGoalPopup copies this label, which is why the targets are built before the popup.
    parts.LevelNumber = Look::Label(Look::Box("LevelNumber", panel.GetTransform(), {0, 1}, {160, -60}, {280, 80}),
                                    Look::FontSize::Counter, Look::Palette::Accent);
    GameObject& score = Look::Box("LevelScore", panel.GetTransform(), {1, 1}, {-340, -60}, {620, 80});
    auto& scoreView = score.AddComponent<ScoreTargetView>();
    scoreView.m_sliderFillEffect = BarWithFill(score, Look::Palette::BarFill);
    scoreView.m_scoreText = Look::LabelOver(score, "Score", Look::FontSize::Counter);
    parts.LevelScore = score;
    parts.ScoreView = scoreView;

    GameObject& row = Look::Box("Targets", panel.GetTransform(), {0.5f, 0}, {0, 65}, {1000, 100});
    // The order of this list fixes the indices used below: coins are slots[0], gems 1, star gems
    // 2, heart gems 3, wood 4, sleeping tiles 5, eggs 6 and brown eggs 7. A target added or moved
    // here needs the same change in the Counter calls, or icons land in another target's place.
    const std::vector<CounterSlot> slots =
        RowSlots({level.TargetCoins(), level.TargetGems(), level.TargetStarGems(), level.TargetHeartGems(),
                  level.TargetWoodPlanks(), level.TargetSleepingTile(), level.TargetEggs(), level.TargetEggsBrown()},
                 CounterWidth);
    // Built by hand instead of through Counter because its view has other members: an amount label
    // and a done effect, with no trigger or content child.
    GameObject& coins = Look::Box("Coins", row.GetTransform(), {0.5f, 0.5f}, slots[0].position, {CounterWidth - 10, 90});
    auto& coinsView = coins.AddComponent<CoinsTargetView>();
    Look::IconShape(Look::Box("Icon", coins.GetTransform(), {0, 0.5f}, {45, 0}, {80, 80}), Look::Icon::Coin);
    coinsView.m_amountText = Look::Label(Look::Box("Amount", coins.GetTransform(), {1, 0.5f}, {-55, 0}, {110, 90}),
                                         Look::FontSize::Small);
    coinsView.m_doneEffect = WaitChild(coins, "Done", 300.0f);
    coins.SetActive(slots[0].shown); // the init tree shows it only for a coin target
    parts.CoinsView = coinsView;
    init.m_scoreTargetView = scoreView;
    init.m_coinsTargetView = coinsView;
    // An empty holder with nothing drawn on it; the init tree is given the object itself.
    init.m_secondaryTargetsBackground = Ui("SecondaryTargets", panel.GetTransform());
    init.m_gemsTargetView = Counter<GemsTargetView>(row, "Gems", Look::Icon::Gem, slots[1]);
    init.m_starGemsTargetView = Counter<StarGemsTargetView>(row, "StarGems", Look::Icon::StarGem, slots[2]);
    init.m_heartGemsTargetView = Counter<HeartGemsTargetView>(row, "HeartGems", Look::Icon::HeartGem, slots[3]);
    init.m_woodTargetView = Counter<WoodTargetView>(row, "Wood", Look::Icon::Wood, slots[4]);
    init.m_sleepingTileTargetView = Counter<SleepingTileTargetView>(row, "SleepingTiles", Look::Icon::SleepingTile, slots[5]);
    init.m_eggsTargetView = Counter<EggsTargetView>(row, "Eggs", Look::Icon::Egg, slots[6]);
    init.m_eggsBrownTargetView = Counter<EggsBrownTargetView>(row, "EggsBrown", Look::Icon::EggBrown, slots[7]);
}

// The goal popup: a panel in the middle with the level label and one row per target of the
// level (its icon over its amount), and the hide effect.
void BuildGoalPopup(GameFieldSceneParts& parts, GameObject& hud, const GameFieldPlay& play, const GameFieldBoard& board,
                    const GameFieldSceneParts::Services& services) {
    // The host carries the popup's component and its hide effect, while the panel is a separate
    // child. Switching the panel off therefore does not switch off the tree that controls it.
    GameObject& host = Ui("GoalPopup", hud.GetTransform());
    Look::Fill(host);
    auto& goal = host.AddComponent<InitLevelGoalPopup>();
    GameObject& view = Look::Box("GoalView", host.GetTransform(), {0.5f, 0.5f}, {0, 120}, {860, 640}, false);
    Look::Panel(view);
    parts.GoalView = view;
    goal.m_gameFieldView = board.fieldView;
    goal.m_goalView = view;
    goal.m_levelText = Look::Label(Look::Box("Level", view.GetTransform(), {0.5f, 1}, {0, -110}, {760, 130}), Look::FontSize::Title);
    // Already made by BuildTargets; copied before that, it would be an empty reference.
    goal.m_hudLevelText = parts.LevelNumber;
    GameObject& journey = Look::Box("JourneyInfo", view.GetTransform(), {0.5f, 1}, {0, -220}, {760, 70}, false);
    Look::Label(journey, Look::FontSize::Body, Look::Palette::TextDim).SetText("Goal");
    goal.m_journeyGoalInfo = journey;
    GameObject& daily = Look::Box("DailyChallengeInfo", view.GetTransform(), {0.5f, 1}, {0, -220}, {760, 70}, false);
    Look::Label(daily, Look::FontSize::Body, Look::Palette::TextDim).SetText("Daily challenge");
    goal.m_dailyChallengeGoalInfo = daily;
    const LevelConfiguration& level = *play.Level;
    // This order differs from the one in the top panel: score comes first, and wood and the eggs
    // stand before the gems. It has to match the row calls below one for one.
    const std::vector<CounterSlot> slots =
        RowSlots({level.TargetScore(), level.TargetCoins(), level.TargetWoodPlanks(), level.TargetEggs(), level.TargetEggsBrown(),
                  level.TargetGems(), level.TargetSleepingTile(), level.TargetHeartGems(), level.TargetStarGems()},
                 190.0f);
    std::size_t index = 0;
    // Each call takes the next slot and writes the new object and its label straight into the goal
    // popup's members. The first call, Score, reads slots[0]; the sixth, Gems, reads slots[5].
    // Leaving out or swapping a call shifts the position of the rows after it.
    const auto row = [&](const std::string& name, Look::Icon icon, Engine::Ref<GameObject>& object,
                         Engine::Ref<Engine::TextLabel>& text) {
        const CounterSlot slot = slots[index++];
        // Only the slot's x is used; the height is the same for each row. Rows are built for
        // targets the level lacks too, so the popup has all its references filled.
        GameObject& made = Look::Box(name, view.GetTransform(), {0.5f, 0.5f}, {slot.position.x, -90}, {180, 240}, false);
        Look::IconShape(Look::Box("Icon", made.GetTransform(), {0.5f, 1}, {0, -70}, {130, 130}), icon);
        object = made;
        text = Look::Label(Look::Box("Amount", made.GetTransform(), {0.5f, 0}, {0, 45}, {180, 90}), Look::FontSize::Heading);
    };
    row("Score", Look::Icon::Score, goal.m_scoreGoalView, goal.m_goalScoreText);
    row("Coins", Look::Icon::Coin, goal.m_coinsGoalView, goal.m_goalCoinsText);
    row("Wood", Look::Icon::Wood, goal.m_woodGoalView, goal.m_goalWoodText);
    row("Eggs", Look::Icon::Egg, goal.m_eggsGoalView, goal.m_goalEggsText);
    row("EggsBrown", Look::Icon::EggBrown, goal.m_eggsBrownGoalView, goal.m_goalEggsBrownText);
    row("Gems", Look::Icon::Gem, goal.m_gemsGoalView, goal.m_goalGemsText);
    row("SleepingTiles", Look::Icon::SleepingTile, goal.m_sleepingTileGoalView, goal.m_goalSleepingTileText);
    row("HeartGems", Look::Icon::HeartGem, goal.m_heartGemsGoalView, goal.m_goalHeartGemsText);
    row("StarGems", Look::Icon::StarGem, goal.m_starGemsGoalView, goal.m_goalStarGemsText);
    GameObject& hard = Look::Box("IsHard", view.GetTransform(), {0.5f, 0}, {0, 50}, {400, 70}, false);
    Look::Label(hard, Look::FontSize::Body, Look::Palette::Bomb).SetText("Hard level");
    goal.m_isHardLabel = hard;
    goal.m_goalViewHideEffect = WaitChild(host, "Hide", 300.0f);
    // The same level object as the play's. The profile and the game mode may be null when the
    // context has none.
    goal.m_levelConfiguration = play.Level;
    goal.m_playerProfile = services.Profile;
    goal.m_gameModeState = services.GameMode;
    parts.GoalPopup = goal;
}

// The game-over popup over the board; the scene's ILevelEndPopups runs its show tree.
void BuildGameOver(GameFieldSceneParts& parts, GameObject& popupParent, GameFieldPlay& play, const GameFieldBoard& board) {
    // A reference into parts, so the assignment below fills parts.GameOver itself. The streak
    // warning further down works the same way.
    GameOverPopup& popup = parts.GameOver;
    popup = GameOverPopup::Build(popupParent.GetTransform(), *play.Level);
    // The references are copied here, so the video tree and the exit tree must already be in
    // parts; setting them later would not reach the popup.
    popup.Revive->m_showRewardedVideoTree = parts.RewardedVideo;
    // The streak warning gets the same two used-states, so a revive or play-on spent in one popup
    // counts as spent in the other.
    popup.Revive->m_reviveUsedState = play.ReviveUsed;
    popup.PlayOn->m_playOnUsedState = play.PlayOnUsed;
    popup.Close->m_exitToLobbyBehaviorTree = parts.ExitToLobby;
    popup.Show->m_levelMovesState = play.Moves;
    board.installer->m_showGameOverPopupTree = popup.Show;
    // The installer receives the tree together with an instruction to run it on, placed on the
    // tree's own object. The streak warning is handed over as the same kind of pair.
    board.installer->m_showGameOverPopupInstruction = popup.Show->GetGameObject().AddComponent<BTE::BehaviorTreeYieldInstruction>();

    StreakBrokenWarningPopup& warning = parts.StreakWarning;
    warning = StreakBrokenWarningPopup::Build(popupParent.GetTransform());
    // The warning leads on to the offers of the game-over popup, so that popup has to be built
    // first.
    warning.Show->m_showPlayOnOfferBehaviorTree = AsTree(popup.Offers);
    warning.Revive->m_showRewardedVideoTree = parts.RewardedVideo;
    warning.Revive->m_reviveUsedState = play.ReviveUsed;
    warning.PlayOn->m_playOnUsedState = play.PlayOnUsed;
    warning.PlayOn->m_levelMovesState = play.Moves;
    board.installer->m_showStreakBrokenWarningPopupTree = warning.Show;
    board.installer->m_showStreakBrokenWarningPopupInstruction =
        warning.Show->GetGameObject().AddComponent<BTE::BehaviorTreeYieldInstruction>();
}

// The win sequence and the level-won popup it ends with.
void BuildWin(GameFieldSceneParts& parts, GameObject& root, GameFieldPlay& play, const GameFieldBoard& board) {
    // One canvas carries the level-won, game-over, streak and session popups. At 30 it lies above
    // the boosters and below the coins counter.
    GameObject& popupParent = Look::Canvas("Popups", &root.GetTransform(), 30);
    parts.WonPopup = LevelWonPopup::Build(popupParent.GetTransform());
    parts.WonPopup.PlayNextLevel->m_exitToLobbyBehaviorTree = parts.ExitToLobby;
    parts.WonPopup.PlayNextLevel->m_softCurrencyCounterViewState = parts.CoinCounterState;
    // The member wants a non-const level; the cast shares the play's object instead of copying it.
    parts.WonPopup.PlayNextLevel->m_levelConfiguration = std::const_pointer_cast<LevelConfiguration>(play.Level);
    BuildGameOver(parts, popupParent, play, board);
    BuildGameFieldSessionPopups(parts, popupParent, play, board);

    GameObject& host = GameObject::Create("LevelWin", &root.GetTransform());
    auto& win = host.AddComponent<LevelWinBehaviorTree>();
    // The win tree takes the object and not the handler, since it turns the whole object off.
    if (parts.QuitHandler) win.m_gameSceneApplicationQuitHandler = parts.QuitHandler->GetGameObject();
    win.m_handView = board.banks->GetGameObject();
    win.m_softCurrencyPlus = parts.CoinCounter->Plus();
    win.m_winEffect = WaitChild(host, "WinEffect", 1000.0f);
    win.m_gameField = board.cellsPanel->GetGameObject();
    // What the win hides: the level interface, the booster bar when there is one, and the danger
    // canvas, which Build appends afterwards. That makes three entries with a bar and two without.
    // The coins canvas is left out so that the counter stays visible.
    win.m_gameFieldUIObjects = {parts.Hud};
    if (parts.Boosters)
        win.m_gameFieldUIObjects.push_back(parts.Boosters->Root);
    win.m_showLevelWonPopupTree = AsTree(parts.WonPopup.Show);
    parts.WinSequence = win;
    // Closes the link from the play: its win check starts the sequence built here.
    play.WinCheck->m_levelWinBehaviorTree = win;
}

// A fade of a canvas group's alpha from `from` to `to` over `seconds`, on a new child of
// `owner`; its group is given by the start-up when it is created.
Effects::Tween::CanvasGroupFadeEffect& Fade(GameObject& owner, const std::string& name, float from, float to, float seconds) {
    // Each fade gets its own child object, so one owner can hold several. The canvas group is left
    // empty: BuildDangerWarning sets it at once, while the background fades get theirs through the
    // lists given to the start-up.
    auto& fade = GameObject::Create(name, &owner.GetTransform()).AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_from = from;
    fade.m_to = to;
    fade.SetDuration(seconds);
    return fade;
}

// The nearly-full warning: a red frame around the screen on its own canvas under the level's
// interface, taking no presses. The show effect turns it on and pulses it until it is
// completed; the hide effect fades it out and turns it off.
struct DangerWarning {
    // The outer canvas, handed to the win sequence to hide. The two effects switch only the frame
    // inside it.
    Engine::Ref<GameObject> canvas;
    Engine::Ref<Effects::Effect<>> show;
    Engine::Ref<Effects::Effect<>> hide;
};

DangerWarning BuildDangerWarning(GameObject& root, GameObject& effects) {
    GameObject& canvas = Look::Canvas("DangerCanvas", &root.GetTransform(), 5);
    // The frame starts inactive and is switched by its own effects, so those effects live under
    // the separate effects object and not under the frame.
    GameObject& frame = Ui("DangerWarning", canvas.GetTransform(), false);
    Look::Fill(frame);
    auto& group = frame.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    // The strips are sized as parts of the screen: the sides take 0.035 of the width, the top and
    // bottom 0.035 * 0.5625 = 0.0196875 of the height. On a screen of 1080 by 1920 both come to
    // 37.8, so the frame looks equally thick all round.
    constexpr float edge = 0.035f;
    const std::pair<Engine::Vector2, Engine::Vector2> edges[] = {
        {{0, 1 - edge * 0.5625f}, {1, 1}}, {{0, 0}, {1, edge * 0.5625f}}, {{0, 0}, {edge, 1}}, {{1 - edge, 0}, {1, 1}}};
    for (const auto& [min, max] : edges) Look::Shape(Look::Stretched("DangerEdge", frame.GetTransform(), min, max), Look::Shapes::Box(), Look::Palette::Bomb);

    // Gives each fade the frame's group straight away, as these fades are not in the lists that
    // the start-up fills.
    auto fade = [&](GameObject& owner, const std::string& name, float from, float to, float seconds) -> Effects::EffectRef {
        auto& effect = Fade(owner, name, from, to, seconds);
        effect.m_canvasGroup = group;
        return Effects::EffectRef(&effect);
    };
    GameObject& showObject = GameObject::Create("Show", &effects.GetTransform());
    auto& on = showObject.AddComponent<Effects::ActivationEffect>();
    on.m_target = frame;
    auto& pulse = showObject.AddComponent<Effects::SequenceEffect>();
    // One beat lasts a second: half a second from 0.35 up to full, half a second back down. It
    // ends at the alpha it began with, so the loop repeats without a jump.
    pulse.Add(fade(showObject, "PulseIn", 0.35f, 1.0f, 0.5f)).Add(fade(showObject, "PulseOut", 1.0f, 0.35f, 0.5f));
    auto& loop = showObject.AddComponent<Effects::LoopedEffect>();
    loop.m_successor = pulse;
    // The frame is turned on first, or the pulse would play on an inactive object. The loop stands
    // last because it goes on until it is completed, and a step after it would have to wait for
    // that.
    auto& show = showObject.AddComponent<Effects::SequenceEffect>();
    show.Add(on).Add(loop);

    GameObject& hideObject = GameObject::Create("Hide", &effects.GetTransform());
    auto& off = hideObject.AddComponent<Effects::DeactivationEffect>();
    off.m_target = frame;
    auto& hide = hideObject.AddComponent<Effects::SequenceEffect>();
    // The frame goes off only after the fade; the other way round it would vanish at once.
    hide.Add(fade(hideObject, "FadeOut", 1.0f, 0.0f, 0.3f)).Add(off);
    return {canvas, Engine::Ref<Effects::Effect<>>(&show), Engine::Ref<Effects::Effect<>>(&hide)};
}

// The level's appearance and the background's effects, linked into the start-up and the
// level-end trees.
void BuildAppearance(GameFieldSceneParts& parts, GameObject& root, GameFieldPlay& play, GameFieldBoard& board,
                     const Engine::Ref<BackgroundView>& background) {
    LevelStartupBehaviorTree& startup = *play.Startup;
    GameObject& appearance = GameObject::Create("LevelAppearance", &root.GetTransform());

    // Behind the board camera, drawing the background canvas (and no renderer).
    auto& camera = GameObject::Create("BackgroundCamera", &appearance.GetTransform()).AddComponent<Engine::Camera>();
    // The lower depth makes this camera draw before the board's, so the background ends up behind
    // the board.
    camera.SetOrthographic(true);
    camera.SetDepth(-1);
    // The layer lookup gives an index while the mask needs a bit: an index of 5 would give a mask
    // of 32.
    camera.SetCullingMask(1 << Engine::LayerMask::NameToLayer("UI")); // the background canvas's layer
    camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // Takes over the board camera's colour, so the screen behind the level keeps it when the
    // clearing moves to this camera.
    camera.SetBackgroundColor(board.boardCamera->BackgroundColor());
    // Without a background this camera stays off and the board camera goes on clearing the screen
    // itself. With one, the board camera must clear depth only, or it would wipe out the
    // background drawn before it.
    camera.SetEnabled(static_cast<bool>(background));
    if (background) board.boardCamera->SetClearFlags(Engine::CameraClearFlags::Depth);
    parts.BackgroundCamera = camera;

    // Both groups are made even without a background, so the start-up has an effect to run in
    // either case: the hide is then empty and the show holds just the timed wait.
    auto& hide = GameObject::Create("InstantHide", &appearance.GetTransform()).AddComponent<Effects::ParallelEffect>();
    auto& show = GameObject::Create("ShowLevel", &appearance.GetTransform()).AddComponent<Effects::ParallelEffect>();
    // The play area's drop: no effect of the packages moves the board in to the place the
    // board's build gave it, so a timed stand-in holds its length.
    show.Add(WaitChild(show.GetGameObject(), "PlayAreaDrop", 300.0f));
    if (background) {
        auto& levelShow = Fade(show.GetGameObject(), "LevelBackgroundShow", 0.0f, 1.0f, 0.3f);
        // From 0 to 0 in no time: this sets the level background invisible at once, ready for the
        // show to fade it in.
        auto& levelHide = Fade(hide.GetGameObject(), "LevelBackgroundHide", 0.0f, 0.0f, 0.0f);
        show.Add(Engine::Ref<Effects::Effect<>>(&levelShow));
        hide.Add(Engine::Ref<Effects::Effect<>>(&levelHide));
        auto& exit = GameObject::Create("ExitHide", &appearance.GetTransform()).AddComponent<Effects::ParallelEffect>();
        // The two fades run in parallel over the same 0.3 seconds, so the lobby's background
        // appears as the level's disappears.
        auto& levelFade = Fade(exit.GetGameObject(), "LevelBackgroundFade", 1.0f, 0.0f, 0.3f);
        auto& lobbyShow = Fade(exit.GetGameObject(), "LobbyBackgroundShow", 0.0f, 1.0f, 0.3f);
        exit.Add(Engine::Ref<Effects::Effect<>>(&levelFade));
        exit.Add(Engine::Ref<Effects::Effect<>>(&lobbyShow));
        // The start-up hands the canvas groups to the fades in these lists: three for the level's
        // background and one for the lobby's. A new background fade has to be added to one of
        // them, or it is left without a group.
        startup.m_levelCanvasEffects = {levelShow, levelHide, levelFade};
        startup.m_lobbyShowEffects = {lobbyShow};
        parts.ExitHide = Engine::Ref<Effects::Effect<>>(&exit);
        // An exit tree that already has a hide effect keeps it.
        if (!parts.ExitToLobby->m_hideEffect) parts.ExitToLobby->m_hideEffect = parts.ExitHide;
    }
    parts.InstantHide = Engine::Ref<Effects::Effect<>>(&hide);
    parts.ShowLevel = Engine::Ref<Effects::Effect<>>(&show);

    // Passed on even when empty; the trees then hold an empty reference.
    startup.m_backgroundView = background;
    startup.m_backgroundCamera = camera;
    startup.m_instantHideEffect = parts.InstantHide;
    startup.m_showLevelEffect = parts.ShowLevel;
    parts.ExitToLobby->m_backgroundView = background;
    // Needs the level-won popup and the exit tree to exist, which is why Build calls this after
    // BuildWin.
    parts.WonPopup.PlayNextLevel->m_backgroundView = background;
}

// The settings button at the top left, taking presses until the level ends.
void AddSettingsButton(GameObject& hud, const GameFieldPlay& play) {
    GameObject& button = SettingsButton::Add(hud.GetTransform(), {0, 1}, {130, -310});
    auto& gate = button.AddComponent<SettingsButton::ButtonGate>();
    gate.m_button = button.GetComponent<Engine::Button>();
    // The states are captured by handle, not by their present values, and read at each call. The
    // button is open only while both are false; should Lost go back to false, it opens again.
    gate.m_open = [lost = play.Lost, won = play.Won] { return !lost->Value() && !won->Value(); };
}

} // namespace

// Changes play and board as well as returning the parts. Entries of services may be null and are
// passed on to the trees unchecked; an empty Background is the case BuildAppearance branches on.
GameFieldSceneParts GameFieldSceneParts::Build(GameFieldPlay& play, GameFieldBoard& board, Services services) {
    GameFieldSceneParts parts;
    GameObject& root = GameObject::Create("GameFieldScene", &board.root->GetTransform());
    GameObject& hud = Look::Canvas("LevelUI", &root.GetTransform(), 10);
    parts.Hud = hud;

    GameObject& trees = GameObject::Create("LevelUITrees", &root.GetTransform());
    auto& hide = trees.AddComponent<HideLevelUIBehaviorTree>();
    auto& init = trees.AddComponent<InitLevelUIBehaviorTree>();
    BuildTargets(parts, hud, init, *play.Level);
    // The playback moves the counters the player sees as it reaches each removal and collect.
    if (ShowFieldChangesCommand* playback = play.Playback.Get()) {
        // These are the same views that the init tree holds, so playback and set-up work on one
        // set of counters. BuildTargets has just filled them; before it the references would be
        // empty.
        playback->m_scoreTargetView = parts.ScoreView;
        playback->m_coinsTargetView = parts.CoinsView;
        playback->m_woodTargetView = init.m_woodTargetView;
        playback->m_eggsTargetView = init.m_eggsTargetView;
        playback->m_eggsBrownTargetView = init.m_eggsBrownTargetView;
        playback->m_gemsTargetView = init.m_gemsTargetView;
        playback->m_heartGemsTargetView = init.m_heartGemsTargetView;
        playback->m_starGemsTargetView = init.m_starGemsTargetView;
        playback->m_sleepingTileTargetView = init.m_sleepingTileTargetView;
    }
    hide.m_levelScore = parts.LevelScore;
    init.m_levelConfiguration = play.Level;
    parts.HideLevelUi = hide;
    parts.LevelUi = init;

    // The coins counter stays on screen over the level-won popup (the win hides the level's
    // interface), where Continue counts it up to the new balance.
    GameObject& coinsCanvas = Look::Canvas("CoinsCanvas", &root.GetTransform(), 35);
    // Anchored to the top right at the place the level-won popup names, so the counter does not
    // have to move when that popup opens.
    auto& coinCounter = SharedViewsLook::CoinsCounter(coinsCanvas, {1, 1}, LevelWonPopup::CoinsCounterPosition);
    GameObject& coins = coinCounter.GetGameObject();
    coins.SetName("SoftCurrency");
    auto& coinView = coins.AddComponent<SoftCurrencyView>();
    coinView.m_plus = Ui("Plus", coins.GetTransform());
    // Pressed, the counter opens the shop over the level.
    if (auto image = coins.GetComponent<Engine::Image>()) image->SetRaycastTarget(true);
    // A button is pressed through a graphic that accepts raycasts, hence the switch on the image
    // just before.
    coinView.m_pressButton = Engine::Ref<Engine::Button>(&coins.AddComponent<Engine::Button>());
    auto& openShop = coins.AddComponent<OpenShopBehaviorTree>();
    openShop.m_shopActiveState = services.Shop;
    openShop.m_gameModeState = services.GameMode;
    openShop.m_sendGenericAnalyticsEventCommand = services.Sender;
    // Joins the press to the shop tree, with the counter's own object as the third argument.
    TreeButtons::RunOnClick(*coinView.m_pressButton, openShop, coins);
    coins.AddComponent<CoveredControlGate>().m_control = Engine::Ref<Engine::Selectable>(coinView.m_pressButton.Get());
    parts.CoinCounter = coinView;
    // The view and the counter state are two components of the same object; the parts keep both
    // because different trees ask for one or the other.
    parts.CoinCounterState = coinCounter;
    board.installer->m_softCurrencyCounterViewState = parts.CoinCounterState;

    BuildGoalPopup(parts, hud, play, board, services);
    AddSettingsButton(hud, play);
    OpenDebugMenu::Add(hud.GetTransform(), {0, 1}, {130, -410});

    auto& onboarding = trees.AddComponent<LoadOnBoardingTutorialBehaviorTree>();
    onboarding.m_playerProfile = services.Profile;
    onboarding.m_gameConfigurationProvider = services.Configuration;
    onboarding.m_gameModeState = services.GameMode;
    parts.OnboardingLoader = onboarding;
    GameObject& danger = GameObject::Create("Danger", &root.GetTransform());
    auto& dangerTree = danger.AddComponent<DangerEffectBehaviorTree>();
    // Kept in a local because its canvas is needed once more after BuildWin, when the win sequence
    // exists.
    const DangerWarning warning = BuildDangerWarning(root, danger);
    dangerTree.m_showDangerEffect = warning.show;
    dangerTree.m_hideDangerEffect = warning.hide;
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
    // This tree has a start runner of its own, so it begins with the scene and does not wait for
    // the start-up tree.
    auto& plusRunner = plus.AddComponent<BTE::StartRunner>();
    plusRunner.m_tree = AsTree(Engine::Ref<SoftCurrencyPlusOnGameFieldBehaviorTree>(&plusTree));
    plusRunner.m_runInstruction = plus.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    parts.CoinsPlus = plusTree;
    parts.CoinsPlusRunner = plusRunner;

    GameObject& end = GameObject::Create("LevelEnd", &root.GetTransform());
    // Made ahead of the popups, which copy this reference while they are built.
    parts.ExitToLobby = GameObject::Create("ExitToLobby", &end.GetTransform()).AddComponent<ExitToLobbyBehaviorTree>();
    parts.Restart = GameObject::Create("RestartLevel", &end.GetTransform()).AddComponent<RestartLevelBehaviorTree>();
    board.installer->m_exitToLobbyBehaviorTree = parts.ExitToLobby;
    // Off until the start-up turns it on; the win sequence and the RV cells' video turn it off.
    GameObject& quit = GameObject::Create("GameSceneApplicationQuitHandler", &end.GetTransform());
    // Switched off before the handler is added, so the handler never sits on an active object
    // while the scene is being built.
    quit.SetActive(false);
    auto& quitHandler = quit.AddComponent<GameSceneApplicationQuitHandler>();
    quitHandler.m_gameFieldView = board.fieldView;
    quitHandler.m_showFieldChangesCommand = play.Playback;
    parts.QuitHandler = quitHandler;
    board.installer->m_gameSceneApplicationQuitHandler = quitHandler;
    // The start-up gets the object, as it has to turn it on; the installer above gets the
    // component.
    play.Startup->m_gameSceneApplicationQuitHandler = quit;
    parts.LevelSave = end.AddComponent<SaveGameField>();

    GameObject& video = GameObject::Create("RewardedVideo", &root.GetTransform());
    parts.RewardedVideo = video.AddComponent<ShowRewardedVideoTree>();
    // The link is set on the cell template, not on single cells. The search includes inactive
    // children and does nothing when the template has no such tree.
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
    // The bar gets both the counter's state and its object.
    bar.CoinCounterObject = coins;
    bar.TargetPanel = parts.TargetPanel;
    // A failure here costs only the booster bar. If its build throws, parts.Boosters stays empty,
    // the two links below are skipped, and BuildWin leaves the bar out of the objects to hide.
    try {
        GameObject& boosters = Look::Canvas("BoostersCanvas", &root.GetTransform(), 20);
        parts.Boosters = BoosterBar::Build(play, board, &boosters.GetTransform(), bar);
        // The hand powerup belongs to the play, but the interface it shows and cancels through
        // belongs to the bar, so the two are joined once both exist.
        play.HandPowerup.DropTree->m_showUiTree = AsTree(parts.Boosters->ShowUi);
        play.HandPowerup.DropTree->m_handCancelUi = parts.Boosters->HandCancelUi;
    } catch (const std::exception& error) {
        // What it built so far stays inactive.
        Engine::Log::Error("The game field has no booster bar: {}", error.what());
    }

    // Reads the exit tree, quit handler, video tree, coins counter and booster bar from parts, so
    // it has to stay below all of them.
    BuildWin(parts, root, play, board);
    parts.WinSequence->m_gameFieldUIObjects.push_back(warning.canvas);
    // The popup did not exist when this tree was made. Filling it in now is in time, because the
    // runner starts the tree only once the scene starts.
    plusTree.m_playNextLevelPopup = parts.WonPopup.View->GetGameObject();
    BuildAppearance(parts, root, play, board, services.Background);

    // Nothing runs here: the start-up is only given the trees it will call, and the scene builder
    // adds its runner after Build returns.
    LevelStartupBehaviorTree& startup = *play.Startup;
    startup.m_hideLevelUiTree = AsTree(parts.HideLevelUi);
    startup.m_levelUiTree = AsTree(parts.LevelUi);
    startup.m_goalPopupTree = AsTree(parts.GoalPopup);
    startup.m_onboardingLoaderTree = AsTree(parts.OnboardingLoader);
    // One danger tree serves the start-up, the booster bar and the loss check, so all three act on
    // the same warning.
    startup.m_dangerEffectTree = dangerTree;
    startup.m_bannerTree = AsTree(parts.Banner);
    parts.JoinRace = JoinRaceNotificationParts::Build(root.GetTransform());
    startup.m_joinRaceNoticeTree = parts.JoinRace.Tree;
    // Searches everything under root, inactive objects included, so it has to come after the
    // helpers that add to it.
    board.installer->m_raceNotices = std::make_shared<RaceNotices>(
        parts.JoinRace.Tree, parts.JoinRace.NoticeInstruction, root.GetComponentInChildren<ShowRaceLeaderboardBehaviorTree>(true));
    // Both notice objects wrap the same tree, the one the start-up was given above.
    board.installer->m_joinRaceNotice = std::make_shared<JoinRaceNotice>(parts.JoinRace.Tree);
    play.LossCheck->m_dangerEffectTree = dangerTree;
    return parts;
}

} // namespace Client::Runtime
