/*
 * Assembles the whole streak popup scene in code and registers that builder under the scene's
 * name. The path part and the canvas pieces are built separately, and `Build` then connects them
 * by handing references from one to the other. Creation order matters twice: controls added later
 * under the frame lie over the earlier ones, and a reference can only be copied once its source
 * has been set. The init tree is wired last, because it refers to nearly every other piece, and a
 * start runner is then pointed at it.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayPopups.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/CloseStreakPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/InitStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/JoinStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/ReinitStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakEventEndOverlays.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPathPart.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupParts.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupPlayBehaviorTree.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime::StreakPopupScene {

// Only init is given to a runner here. Join, Close and Play are bound to their buttons, and the
// remaining trees are passed as references to the trees and parts that use them.
void Build(Engine::SceneBuildContext& context) {
    // Play asks the activity dispatcher for the level: the popup's context is the dispatcher's.
    ActivityScenes::UseDispatcherContext(context);
    // The backdrop's canvas covers the lobby and keeps its touches (a press on it does nothing);
    // the path's camera draws over it, the popup's canvas of the camera's order over both.
    Engine::GameObject& under = Look::Canvas("StreakPopupBackdrop", nullptr, SortingOrder - 1);
    Engine::GameObject& cover = Look::Stretched("Backdrop", under.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(cover, nullptr, Look::Palette::Background, true);
    cover.AddComponent<Engine::Button>();
    const StreakPathPart::Parts path = StreakPathPart::Build(context, SortingOrder);
    Engine::GameObject& canvas = Look::Canvas("StreakPopupCanvas", nullptr, SortingOrder);
    // The frame has no graphic of its own, so the path drawn beneath this canvas stays visible
    // through it.
    Engine::GameObject& backdrop = Look::Stretched("PopupFrame", canvas.GetTransform(), {0, 0}, {1, 1});
    Engine::GameObject& trees = Child("StreakPopupTrees", canvas);
    // The view is filled piece by piece below. Trees keep a reference to it, so they may receive
    // it before all of its fields are set.
    auto& view = trees.AddComponent<StreakPopupView>();

    const Engine::Ref<StreakTitleView> title = StreakPopupParts::AddTitle(backdrop.GetTransform(), trees, "Title", -150);
    view.m_timerText = Look::Label(Look::Box("Countdown", backdrop.GetTransform(), {0.5f, 1}, {0, -300}, {600, 90}), Look::FontSize::Body,
                                   Look::Palette::Accent);

    const StreakPopupParts::Strip strip = StreakPopupParts::AddStrip(backdrop.GetTransform(), trees);
    view.m_progressLabel = strip.object;
    // The move command comes from the path part and the strip from the canvas, so the two can only
    // be joined here, once both exist.
    path.move->m_streakProgressLabelView = strip.view;
    const StreakPopupParts::CompletedPanel completed = StreakPopupParts::AddCompletedPanel(backdrop.GetTransform());

    // The join panel, the Play button and the completed panel share one place, 420 above the
    // bottom edge, and all start off. Showing one of them means keeping the others hidden.
    Engine::GameObject& panel = Look::Box("JoinPanel", backdrop.GetTransform(), {0.5f, 0}, {0, 420}, {900, 420}, false);
    Look::Shape(panel, Look::Shapes::RoundedBox(), Look::Palette::Panel);
    Look::Label(Look::Box("JoinText", panel.GetTransform(), {0.5f, 1}, {0, -90}, {820, 110})).SetText("Win levels in a row to earn rewards!");
    view.m_joinPanel = panel;

    // Two handles to one button are used below: the object, for trees that get the button as a
    // whole, and the `Button` component, which the play tree makes inert.
    Engine::GameObject& playButton = Look::Box("PlayButton", backdrop.GetTransform(), {0.5f, 0}, {0, 420}, {420, 140}, false);
    Engine::Button& play = Look::Button(playButton, "Play", Look::Palette::Button, Look::FontSize::Heading);

    // The tree's input blocker is assigned further down, because the blocker has to be created
    // after the controls it must cover.
    auto& join = Child("Join", trees).AddComponent<JoinStreakBehaviorTree>();
    join.m_disableCache = true;
    join.m_streakPopupView = view;
    join.m_playButton = playButton;
    join.m_joinStreakCommand = path.join;
    Engine::GameObject& joinButton = Look::Box("JoinButton", panel.GetTransform(), {0.5f, 0}, {0, 110}, {420, 130});
    TreeButtons::RunOnClick(Look::Button(joinButton, "Join", Look::Palette::Button, Look::FontSize::Heading), join, join.GetGameObject());

    auto& close = Child("Close", trees).AddComponent<CloseStreakPopupBehaviorTree>();
    close.m_disableCache = true;
    Engine::GameObject& closeButton = Look::Box("CloseButton", backdrop.GetTransform(), {1, 1}, {-150, -160}, {240, 110});
    TreeButtons::RunOnClick(Look::Button(closeButton, "Close", Look::Palette::Tile), close, close.GetGameObject());

    // Over every control, on while the join runs.
    Engine::GameObject& blocker = Look::Stretched("InputBlocker", backdrop.GetTransform(), {0, 0}, {1, 1});
    // Alpha 0 keeps it invisible: the controls look unchanged while the blocker lies over them.
    Look::Shape(blocker, nullptr, {0, 0, 0, 0}, true);
    blocker.SetActive(false);
    join.m_inputBlocker = blocker;

    // The overlays over the blocker, each keeping the touches under it.
    const StreakPopupParts::Reward reward = StreakPopupParts::AddReward(backdrop.GetTransform(), trees);
    const StreakPopupParts::Info info = StreakPopupParts::AddInfo(backdrop.GetTransform(), trees);
    // Init and reinit are created before their fields can be filled, because the references form a
    // ring: the ending overlays need reinit, reinit needs init, and init needs the trees of the
    // ending overlays. Adding the components first and wiring init at the end breaks that ring.
    auto& init = Child("Init", trees).AddComponent<InitStreakBehaviorTree>();
    auto& reinit = Child("Reinit", trees).AddComponent<ReinitStreakBehaviorTree>();
    reinit.m_disableCache = true;
    reinit.m_initStreakBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&init);
    reinit.m_streakPoints = path.points;
    // Close and reinit are passed as plain component trees, so the ending overlays do not depend
    // on their concrete types.
    const StreakEventEndOverlays::Parts ending = StreakEventEndOverlays::Add(
        backdrop.GetTransform(), trees, Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&close),
        Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&reinit));
    // One state object is shared by the timer and the init tree. Giving each its own would leave
    // the timer unaware of what init records.
    const auto initState = Engine::Ref<IsStreakInitState>(&trees.AddComponent<IsStreakInitState>());
    ending.showCongrats->m_playButton = playButton;
    // Copies the reference held by the player view at this moment, so the path part must already
    // have set it.
    ending.showCongrats->m_savedHexidentsView = path.player->m_savedHexidentsView;
    // Taken from the view, which received the panel above; moved before that assignment, this
    // would copy an empty reference.
    ending.showEnd->m_joinStreakOverlay = view.m_joinPanel;
    ending.showEnd->m_rewardStreakOverlay = reward.overlay;
    // The same label that the strip's view holds, so text set through either one appears in the
    // strip.
    ending.showEnd->m_progressLabelText = strip.view->m_text;
    ending.showEnd->m_popupView = view;
    ending.showEnd->m_savedHexidentsView = path.player->m_savedHexidentsView;
    ending.timer->m_popupView = view;
    ending.timer->m_isStreakEndState = path.ended;
    ending.timer->m_isStreakInitState = initState;

    // Over the blocker: a popup shown instead of the level takes the touches.
    const PlayLevelChecks::Popups popups = PlayPopups::Add(backdrop.GetTransform());
    // Gets the button component, not the object, and both popups with their appear effects. Its
    // services are left unset here and are resolved on injection.
    auto& playTree = Child("Play", trees).AddComponent<StreakPopupPlayBehaviorTree>();
    playTree.m_disableCache = true;
    playTree.m_playButton = play;
    playTree.m_loadMoreChaptersPopup = popups.loadMore;
    playTree.m_loadMoreChaptersAppearPopupEffect = popups.loadMoreEffect;
    playTree.m_newLevelsComingSoonPopup = popups.comingSoon;
    playTree.m_newLevelsComingSoonPopupEffect = popups.comingSoonEffect;
    TreeButtons::RunOnClick(play, playTree, playTree.GetGameObject());

    // All the pieces exist from here on, so init can be given the path's commands, the states and
    // the trees it works with. A new part that init needs must be created above this point.
    init.m_disableCache = true;
    init.m_showProgressLabelBehaviorTree = strip.tree;
    init.m_streakPopupTimerBehaviorTree = ending.timer;
    init.m_showStreakRewardBehaviorTree = reward.tree;
    init.m_createStreakPointsCommand = path.create;
    init.m_createStreakPlayerCommand = path.place;
    init.m_movePlayerToStreakPointCommand = path.move;
    init.m_showStreakInfoBehaviorTree = info.show;
    init.m_infoObject = info.object;
    init.m_streakPopupView = view;
    init.m_streakPoints = path.points;
    init.m_streakTitleView = title;
    init.m_streakScrollingBehavior = path.scrolling;
    init.m_streakPlayerView = path.player;
    init.m_streakFlyHexidentsCommand = path.fly;
    // The same end state that the timer was given, so both look at one value.
    init.m_isStreakEndState = path.ended;
    init.m_showEndStreakBehaviorTree = ending.showEnd;
    init.m_showCongratsStreakBehaviorTree = ending.showCongrats;
    init.m_congratsStreakOverlay = ending.congrats;
    init.m_showCompleteStreakBehaviorTree = ending.showComplete;
    init.m_playButton = playButton;
    // Panel and text are passed separately because each starts off and has to be switched on by
    // itself.
    init.m_completeAfterCongratsPanel = completed.panel;
    init.m_completeAfterCongratsText = completed.text;
    init.m_isStreakInitState = initState;
    // Added after init is fully wired, so the tree cannot be started with half of its references
    // missing.
    auto& start = trees.AddComponent<BehaviorTree::Engine::StartRunner>();
    start.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&init);
    start.m_runInstruction = trees.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
}

// Hands over the function without calling it, so registering the scene creates no objects.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(SceneName, Build); }

} // namespace Client::Runtime::StreakPopupScene
