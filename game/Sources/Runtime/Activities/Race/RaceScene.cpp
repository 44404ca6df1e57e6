/*
 * Builds the whole race screen in code: first the visible objects on one canvas, then the
 * behaviour trees, then the references that join them. RaceScreenView is the hub, collecting the
 * parts that most trees reach through it, while the lanes bring their own view, move command and
 * fill tree. Objects are made before whatever refers to them, so the entry tree, which refers to
 * many of the others, comes near the end. The order of creation under the backdrop also decides
 * what is drawn and pressed on top, so moving a block can change the screen's behaviour.
 */
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"

#include <array>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseButtonHandlerTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseJoinScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseRaceRewardOverlayBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseRaceScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/HideRaceInfoBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/InitRaceScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/JoinRaceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceCurrentStageRewardTooltipRunner.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceEventTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RacePlayLevelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageRewardTooltipRunner.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ReloadRaceSceneBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowJoinScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceInfoBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/UpdateRacePositionsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/UpdateRacerViewBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Activities/Race/RaceSceneOverlays.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceWinOverlayView.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayPopups.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/ScreenCover.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/SceneObject/ActivationEffect.h"

namespace Client::Runtime::RaceScene {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace Palette = Look::Palette;

constexpr float TrackBottom = 170; // the start marker's height above the track's bottom
constexpr float TrackTop = 90;     // the end marker's depth below the track's top
// Five lanes share the width, 990 / 5 = 198 each. Between the two markers lie 1230 - 170 - 90 =
// 970 units, the length of a car's full run.
constexpr Vector2 TrackSize{990, 1230};
constexpr float CarSpeed = 800;    // world units a second: about 0.4 s a step at the reference size
// Indexed by lane. Raising Lanes without adding colours still compiles and leaves the extra
// entries default-initialised.
constexpr std::array<Engine::Color, Lanes> CarColours{{
    {0.86f, 0.33f, 0.31f, 1}, {0.30f, 0.56f, 0.90f, 1}, {1.0f, 0.80f, 0.25f, 1}, {0.62f, 0.42f, 0.86f, 1}, {0.96f, 0.58f, 0.22f, 1}}};
// Index 0 is first place. Used both for the medals on the roads and for the rewards of the win
// overlay.
constexpr std::array<const char*, 3> Places{{"1st", "2nd", "3rd"}};

// A full-screen layer that takes every press on it and does nothing with it: what lies below
// (the lobby, the track under an overlay) cannot be pressed through it.
GameObject& Cover(GameObject& object, Engine::Color color) {
    Look::Shape(object, nullptr, color, true);
    // The button has no handler; it is there to consume the press. Without a transition the cover
    // does not change its tint when hovered or pressed.
    object.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
    return object;
}

// Puts a tree and a yield instruction of its own on the same object. Call it once per object,
// since a second call would add a second instruction beside the first.
template <typename T>
T& Tree(GameObject& object) {
    object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    return object.AddComponent<T>();
}

// A panel over a dimmed screen with its title; inactive.
GameObject& Overlay(const std::string& name, Engine::Transform& parent, const char* title) {
    GameObject& overlay = Cover(Look::Stretched(name, parent, {0, 0}, {1, 1}), {0, 0, 0, 0.6f});
    // The panel has to stay the overlay's first child: Build finds the info screen's panel with
    // GetChild(0) to put the logo on it.
    GameObject& panel = Look::Box("Panel", overlay.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 640});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -110}, {820, 120}), Look::FontSize::Heading).SetText(title);
    // Switched off last, once its parts are in place; what callers add afterwards goes onto an
    // inactive overlay.
    overlay.SetActive(false);
    return overlay;
}

// Lane `index`: the road with its badges and medals, the car carrying the avatar and the
// level counter, the name under the start.
RacerView& Lane(int index, Engine::Transform& track) {
    // A lane of fixed size, so that the result screen can move it under another parent.
    const float share = 1.0f / Lanes;
    // The anchor is the middle of the lane's share of the track: lane 0 sits at 0.2 * 0.5 = 0.1
    // and lane 4 at 0.2 * 4.5 = 0.9. The lane is as tall as the track and centred on it, so
    // heights measured from the lane's bottom match those measured from the track's.
    GameObject& lane = Look::Box("Lane" + std::to_string(index), track, {share * (static_cast<float>(index) + 0.5f), 0.5f}, {0, 0},
                                 {TrackSize.x * share, TrackSize.y});
    GameObject& road = Look::Stretched("Road", lane.GetTransform(), {0.2f, 0}, {0.8f, 1});
    Look::Shape(road, Look::Shapes::RoundedBox(), {0.20f, 0.22f, 0.28f, 1});
    auto& roadView = road.AddComponent<RoadView>();
    for (int place = 0; place < static_cast<int>(Places.size()); ++place) {
        // All the badges share one spot, 45 units below the road's top, which is halfway between
        // the top and the end marker. They are alternatives for one lane's result, not a row.
        GameObject& badge = Look::Box("Place" + std::to_string(place + 1), road.GetTransform(), {0.5f, 1}, {0, -TrackTop / 2}, {110, 70}, false);
        Look::Shape(badge, Look::Shapes::RoundedBox(), Palette::Accent);
        GameObject& medal = Look::Box("Medal", badge.GetTransform(), {0.5f, 0.5f}, {0, 0}, {110, 70});
        Look::Label(medal, Look::FontSize::Small, Palette::TextDark).SetText(Places[static_cast<std::size_t>(place)]);
        // The two lists run in parallel: entry 0 of each belongs to first place, and the medal is
        // a child of its badge. Keep both pushes in the same pass of the loop.
        roadView.m_positions.emplace_back(&badge);
        roadView.m_medals.emplace_back(&medal);
    }
    const std::string n = std::to_string(index);
    // Placed at the same height as the TrackStart marker, since both use TrackBottom. Changing one
    // without the other would start the cars off the line.
    GameObject& car = Look::Box("Car" + n, lane.GetTransform(), {0.5f, 0}, {0, TrackBottom}, {120, 150});
    Look::Shape(car, Look::Shapes::RoundedBox(), CarColours[static_cast<std::size_t>(index)]);
    // The avatar and the level counter are children of the car, so they travel with it. The name
    // hangs on the lane and stays below the start.
    GameObject& avatar = Look::Box("Avatar", car.GetTransform(), {0.5f, 1}, {0, -45}, {80, 80});
    auto& avatarImage = Look::Shape(avatar, nullptr, Palette::Text);
    GameObject& counter = Look::Box("Level" + n, car.GetTransform(), {0.5f, 0}, {0, 30}, {120, 50});
    auto& counterLabel = Look::Label(counter, Look::FontSize::Small, Palette::TextDark);
    GameObject& name = Look::Box("Name" + n, lane.GetTransform(), {0.5f, 0}, {0, 45}, {200, 60});
    auto& nameLabel = Look::Label(name, 30);

    auto& view = lane.AddComponent<RacerView>();
    view.m_avatar = Engine::Ref<Engine::Image>(&avatarImage);
    view.m_name = Engine::Ref<Engine::TextLabel>(&nameLabel);
    view.m_passedLevelsCounter = Engine::Ref<Engine::TextLabel>(&counterLabel);
    view.m_carObject = Engine::Ref<GameObject>(&car);
    view.m_roadView = Engine::Ref<RoadView>(&roadView);
    view.m_moveSpeed = CarSpeed;
    auto& move = lane.AddComponent<UpdateRacerPositionCommand>();
    // View and command refer to each other: the command reads the car and its speed from the view,
    // and the view holds the command so that trees can reach it through the lane.
    move.m_racerView = Engine::Ref<RacerView>(&view);
    // Runs from (0, 0) to (1, 1) with a slow start and a slow end. It has keys, so the command
    // uses it in place of the tween's own ease.
    move.m_curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    view.m_updateRacerPositionCommand = Engine::Ref<UpdateRacerPositionCommand>(&move);
    auto& fill = Tree<UpdateRacerViewBehaviorTree>(lane);
    fill.m_disableCache = true;
    fill.m_racerView = Engine::Ref<RacerView>(&view);
    fill.m_avatarsCollection = AvatarsCollection::BuiltIn();
    view.m_updateRacerViewBehaviorTree = Engine::Ref<RacerView::FillTree>(&fill);
    return view;
}

} // namespace

// Runs once per scene build and keeps no state of its own; the references to locals below point at
// components owned by their game objects, so they stay valid after it returns.
void Build(Engine::SceneBuildContext& context) {
    // Over the lobby, in the dispatcher's context (Play asks it for the game field); a screen
    // opened without the dispatcher (alone in a test or a window run) keeps the application's.
    if (Engine::SceneManager::Current().GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded())
        ActivityScenes::UseDispatcherContext(context);
    GameObject& canvas = Look::Canvas("RaceCanvas", nullptr, SortingOrder);
    // Everything of the screen lies on its backdrop, which takes the presses meant for the lobby.
    Engine::Transform& root = Cover(Look::Stretched("Backdrop", canvas.GetTransform(), {0, 0}, {1, 1}), Palette::Background).GetTransform();

    auto& view = context.CreateGameObject("RaceScreen").AddComponent<RaceScreenView>();
    // The backgrounds are the backdrop's first children, so everything later is drawn over them.
    // Their red channel tells the stages apart: 0.10, 0.14 and 0.18.
    for (int stage = 0; stage < StageLooks; ++stage) {
        GameObject& background = Look::Stretched("Background" + std::to_string(stage), root, {0, 0}, {1, 1});
        Look::Shape(background, nullptr, {0.10f + 0.04f * static_cast<float>(stage), 0.12f, 0.20f, 1});
        background.SetActive(false);
        // The effect stands on an object of its own, apart from the background it targets, which
        // starts inactive.
        auto& effect = context.CreateGameObject("BackgroundEffect" + std::to_string(stage)).AddComponent<Effects::ActivationEffect>();
        effect.m_target = Engine::Ref<GameObject>(&background);
        view.m_backgroundEffects.emplace_back(&effect);
    }
    // One sprite per stage index, so the list should grow with StageLooks. It is also handed to
    // the start reward's tree further down and has to be filled before that.
    view.m_logoSprites = {Look::Shapes::RoundedBox(), Look::Shapes::Diamond(), Look::Shapes::Star()};
    view.m_lockedLogoSprite = Look::Shapes::Box();
    GameObject& logo = Look::Box("Logo", root, {0.5f, 1}, {0, -110}, {520, 130});
    view.m_logoImage = Engine::Ref<Engine::Image>(&Look::Shape(logo, Look::Shapes::RoundedBox(), Palette::ButtonSecondary));
    Look::LabelOver(logo, "Title", Look::FontSize::Heading).SetText("Race");

    // Groups what belongs to the running race, so that it can be hidden as one. The logo and the
    // close button stay outside, as some screens cover those two and leave the contents alone.
    GameObject& contents = Look::Stretched("Contents", root, {0, 0}, {1, 1});
    view.m_raceScreenContents = Engine::Ref<GameObject>(&contents);
    TimerView& timer = SharedViewsLook::Timer(contents, {0.5f, 1}, {0, -250});
    view.m_timerView = Engine::Ref<TimerView>(&timer);
    // Uses the same anchor and offset as the timer, so the one display takes the other's place.
    GameObject& ended = Look::Box("EndedTimer", contents.GetTransform(), {0.5f, 1}, {0, -250}, {340, 96}, false);
    Look::Shape(ended, Look::Shapes::RoundedBox(), Palette::Bar);
    Look::LabelOver(ended, "Text", Look::FontSize::Counter).SetText(EndedText);
    view.m_endedTimer = Engine::Ref<GameObject>(&ended);
    auto& required = Look::Label(Look::Box("RequiredLevel", contents.GetTransform(), {0.5f, 1}, {0, -350}, {900, 80}), Look::FontSize::Body);
    // Sets the raw format, {0} included, so the label needs its number filled in before it is
    // shown to a player.
    required.SetText(RequiredLevelFormat);
    view.m_requiredLevelText = Engine::Ref<Engine::TextLabel>(&required);

    GameObject& track = Look::Box("Track", contents.GetTransform(), {0.5f, 0.46f}, {0, 0}, TrackSize);
    // The markers are 4 by 4 boxes with no graphic; they exist for their positions, which the view
    // hands on as the two ends of the run.
    view.m_trackStart = Engine::Ref<Engine::Transform>(&Look::Box("TrackStart", track.GetTransform(), {0.5f, 0}, {0, TrackBottom}, {4, 4}).GetTransform());
    view.m_trackEnd = Engine::Ref<Engine::Transform>(&Look::Box("TrackEnd", track.GetTransform(), {0.5f, 1}, {0, -TrackTop}, {4, 4}).GetTransform());
    // Both lists are filled in lane order along with the view's racers, so index i means the same
    // lane in all three.
    std::vector<Engine::Ref<Engine::Transform>> laneRoots;
    std::vector<Engine::Ref<RoadView>> roads;
    for (int index = 0; index < Lanes; ++index) {
        RacerView& lane = Lane(index, track.GetTransform());
        view.m_racers.emplace_back(&lane);
        laneRoots.emplace_back(&lane.GetGameObject().GetTransform());
        roads.push_back(lane.RoadView());
    }

    GameObject& play = Look::Box("PlayButton", contents.GetTransform(), {0.5f, 0}, {0, 130}, {420, 130});
    view.m_playButton = Engine::Ref<Engine::Button>(&Look::Button(play, PlayText, Palette::Button, Look::FontSize::Heading));
    // Invisible, yet it still takes presses. It comes after the contents and before the overlays
    // and the close button, so while active it blocks Play and the stage chest but leaves those
    // later siblings pressable.
    GameObject& blocker = Cover(Look::Stretched("InputBlocker", root, {0, 0}, {1, 1}), {0, 0, 0, 0});
    blocker.SetActive(false);
    view.m_inputBlocker = Engine::Ref<GameObject>(&blocker);

    GameObject& win = Overlay("WinOverlay", root, WinText);
    auto& winView = win.AddComponent<RaceWinOverlayView>();
    // Plain pointers that last for this function; the objects belong to the scene. They carry the
    // three rewards from the loop to the separately named fields below.
    Engine::GameObject* rewards[3] = {};
    for (int place = 0; place < 3; ++place) {
        // The rewards lie on the same spot, 40 units below the centre, so more than one showing at
        // a time would overlap.
        GameObject& reward = Look::Box(std::string(Places[static_cast<std::size_t>(place)]) + "PlaceReward", win.GetTransform(), {0.5f, 0.5f},
                                       {0, -40}, {420, 200}, false);
        Look::Shape(reward, Look::Shapes::RoundedBox(), Palette::Accent);
        Look::LabelOver(reward, "Text", Look::FontSize::Heading, Palette::TextDark).SetText(std::string(Places[static_cast<std::size_t>(place)]) + " place");
        rewards[place] = &reward;
    }
    winView.m_firstPlaceReward = Engine::Ref<GameObject>(rewards[0]);
    winView.m_secondPlaceReward = Engine::Ref<GameObject>(rewards[1]);
    winView.m_thirdPlaceReward = Engine::Ref<GameObject>(rewards[2]);
    // Has no view component, unlike the win overlay; the trees are given the object itself.
    GameObject& lose = Overlay("LoseOverlay", root, LoseText);

    // Above the result overlays, below the screens that cover the race; clear of the lobby's
    // header along the top edge.
    GameObject& closeObject = Look::Box("CloseButton", root, {1, 1}, {-110, -250}, {160, 110});
    auto& close = Look::Button(closeObject, CloseText, Palette::ButtonSecondary, Look::FontSize::Small);

    GameObject& info = Overlay("InfoScreen", root, "Race");
    // Child 0 is the panel that Overlay made, so the logo is centred on the panel, 90 units below
    // its middle.
    GameObject& infoLogo = Look::Box("InfoLogo", info.GetTransform().GetChild(0), {0.5f, 0.5f}, {0, -90}, {300, 120});
    view.m_infoLogoImage = Engine::Ref<Engine::Image>(&Look::Shape(infoLogo, Look::Shapes::RoundedBox(), Palette::ButtonSecondary));
    view.m_infoScreen = Engine::Ref<GameObject>(&info);
    Engine::Button& closeInfo = RaceSceneOverlays::InfoContents(info);
    const RaceSceneOverlays::JoinScreen join = RaceSceneOverlays::Join(root);
    const auto icons = RewardsIcons::BuiltIn();
    const RaceSceneOverlays::StartReward startReward = RaceSceneOverlays::StartRewardOverlay(root, icons);
    // Gives the start reward the same stage logos as the main screen, so a stage shows one look in
    // both places.
    startReward.tree->m_logoSprites = view.m_logoSprites;
    const RaceSceneOverlays::StageReward stageReward = RaceSceneOverlays::StageRewardOverlay(root.GetGameObject(), icons);
    auto& tooltip = RaceSceneOverlays::Tooltip(root, icons, join.chestMarkers);
    // The screens over the race hide what they cover: its title and close would show through their dims.
    for (GameObject* screen : {&info, join.screen, startReward.overlay}) Look::ScreenCover::Over(*screen, {&logo, &closeObject});
    Look::ScreenCover::Over(stageReward.chest->m_rewardOverlay.Value(), {&logo, &closeObject, &contents});
    // A child of the contents, so it disappears with them under the stage reward overlay and the
    // popups.
    GameObject& stageChest = Look::Box("StageChest", contents.GetTransform(), {0, 1}, {110, -250}, {130, 110});
    auto& stageChestButton = Look::Button(stageChest, "", Palette::Wood, Look::FontSize::Small);

    // From here on the trees mostly stand on objects made through the context instead of under the
    // canvas, so switching off a panel does not switch off the tree that works on it.
    auto& positions = Tree<UpdateRacePositionsBehaviorTree>(context.CreateGameObject("RacePositions"));
    positions.m_raceScreenView = Engine::Ref<RaceScreenView>(&view);
    auto& screen = Tree<RaceScreenBehaviorTree>(context.CreateGameObject("RaceScreenTree"));
    // The screen tree gets the same positions tree as the entry tree below, so both run one
    // instance.
    screen.m_updateRacePositionsBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&positions);
    screen.m_winOverlayView = Engine::Ref<RaceWinOverlayView>(&winView);
    screen.m_looseOverlayView = Engine::Ref<GameObject>(&lose);
    // Roads and lane roots are matched by index, entry i of each being lane i. The roots are whole
    // lanes, so moving one takes its road, car and name along.
    screen.m_roadViews = roads;
    screen.m_racersViews = laneRoots;
    screen.m_racerViewsFinalPosition = 0.0f;
    screen.m_raceScreenView = Engine::Ref<RaceScreenView>(&view);
    auto& timerTree = Tree<RaceEventTimerBehaviorTree>(context.CreateGameObject("RaceTimer"));
    timerTree.m_disableCache = true;
    timerTree.m_raceScreenView = Engine::Ref<RaceScreenView>(&view);

    const Engine::Ref<JoinScreenView> joinView(join.view);
    // Added directly, not through Tree, so it gets no yield instruction here; the entry tree
    // receives a reference to it. The same goes for the join screen's tree below.
    auto& showInfo = context.CreateGameObject("ShowRaceInfo").AddComponent<ShowRaceInfoBehaviorTree>();
    showInfo.m_raceScreenView = Engine::Ref<RaceScreenView>(&view);
    // This tree can live on the button it serves, as hiding the screen is its last concern there;
    // the join tree below has more to do after its screen is gone.
    ButtonTree<HideRaceInfoBehaviorTree>(closeInfo.GetGameObject(), closeInfo).m_raceScreenView = Engine::Ref<RaceScreenView>(&view);
    auto& showJoin = context.CreateGameObject("ShowJoinScreen").AddComponent<ShowJoinScreenBehaviorTree>();
    showJoin.m_joinScreenView = joinView;
    // Off the join screen, which the tree hides before it shows the start reward.
    auto& joinTree = ButtonTree<JoinRaceBehaviorTree>(context.CreateGameObject("JoinRace"), *join.play);
    joinTree.m_joinScreenView = joinView;
    joinTree.m_raceScreenView = Engine::Ref<RaceScreenView>(&view);
    joinTree.m_showRaceStartRewardTree = Engine::Ref<ShowRaceStartRewardTree>(startReward.tree);
    ButtonTree<CloseJoinScreenBehaviorTree>(join.close->GetGameObject(), *join.close).m_joinScreenView = joinView;
    auto& chests = context.CreateGameObject("StageChests").AddComponent<RaceStageRewardTooltipRunner>();
    chests.m_tooltipTree = Engine::Ref<ShowRewardTooltipBehaviorTree>(&tooltip);
    // The chest buttons keep the order in which the join screen made them, and the tooltip was
    // built with the chest markers of that same join screen.
    chests.m_chestButtons = join.chests;
    // Takes the instruction that already sits beside the tooltip's tree, so the tree and its
    // instruction stay a pair. A new one would belong to no tree.
    chests.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(
        tooltip.GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>().Get());
    auto& currentChest = stageChest.AddComponent<RaceCurrentStageRewardTooltipRunner>();
    // Copied from the other runner, so both kinds of chest drive one tooltip through one
    // instruction. These copies have to come after the runner's own fields are set, or they would
    // be empty.
    currentChest.m_tooltipTree = chests.m_tooltipTree;
    currentChest.m_chestButton = Engine::Ref<Engine::Button>(&stageChestButton);
    currentChest.m_runInstruction = chests.m_runInstruction;

    // Leaving: the close tree, the reward overlay, the reload, the two buttons.
    auto& closeTree = Tree<CloseRaceScreenBehaviorTree>(context.CreateGameObject("CloseRaceScreen"));
    auto& rewardTree = Tree<ShowRaceRewardBehaviorTree>(context.CreateGameObject("ShowRaceReward"));
    // The reward tree passes through the chest tree of the stage reward overlay, whose collect
    // button is wired separately below.
    rewardTree.m_chestRewardBehaviorTree = Engine::Ref<ShowChestRewardBehaviorTree>(stageReward.chest);
    rewardTree.m_raceWinOverlayView = Engine::Ref<RaceWinOverlayView>(&winView);
    rewardTree.m_raceScreenView = Engine::Ref<RaceScreenView>(&view);
    rewardTree.m_disableCache = true;
    auto& reload = Tree<ReloadRaceSceneBehaviorTree>(context.CreateGameObject("ReloadRaceScene"));
    // Made after the close, reward and reload trees because it refers to all three of them.
    auto& closeButton = ButtonTree<CloseButtonHandlerTree>(closeObject, close);
    closeButton.m_disableCache = true;
    closeButton.m_closeTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&closeTree);
    closeButton.m_showRaceRewardBehaviorTree = Engine::Ref<ShowRaceRewardBehaviorTree>(&rewardTree);
    closeButton.m_reloadRaceSceneBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&reload);
    auto& collect = ButtonTree<CloseRaceRewardOverlayBehaviorTree>(stageReward.collect->GetGameObject(), *stageReward.collect);
    collect.m_disableCache = true;
    // Collecting the reward shares the close and reload trees with the close button, so both ways
    // out go through the same instances. The references are copied, so closeButton must be wired
    // first.
    collect.m_closeTree = closeButton.m_closeTree;
    collect.m_reloadRaceSceneBehaviorTree = closeButton.m_reloadRaceSceneBehaviorTree;

    // This is where the screen's flow begins, so it is handed the overlays and the trees it may
    // need. A new screen that takes part in the opening has to be wired here too.
    auto& entry = StartedTree<InitRaceScreenBehaviorTree>(context.CreateGameObject(EntryObject));
    entry.m_raceScreenView = Engine::Ref<RaceScreenView>(&view);
    entry.m_joinScreenView = joinView;
    // The overlay object alone is passed here; the tree that fills it went to the join tree above.
    entry.m_joinRewardOverlay = Engine::Ref<GameObject>(startReward.overlay);
    entry.m_looseOverlayView = Engine::Ref<GameObject>(&lose);
    entry.m_winOverlayView = Engine::Ref<RaceWinOverlayView>(&winView);
    entry.m_showRaceInfoBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&showInfo);
    entry.m_showJoinScreenBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&showJoin);
    entry.m_updateRacePositionsBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&positions);
    entry.m_raceScreenBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&screen);
    entry.m_raceEventTimerBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&timerTree);

    // Play, with the two popups it may show instead of the level, over the whole screen.
    const PlayLevelChecks::Popups popups = PlayPopups::Add(Look::Canvas("RacePopupsCanvas", nullptr, PopupsSortingOrder).GetTransform());
    // Each takes the presses meant for the screen below its dim, and hides what it covers.
    for (const Engine::Ref<GameObject>& popup : {popups.loadMore, popups.comingSoon}) {
        // Does for a ready-made popup what Cover does for a new layer: the image catches the press
        // and the button consumes it.
        popup->GetComponent<Engine::Image>()->SetRaycastTarget(true);
        popup->AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
        Look::ScreenCover::Over(popup.Value(), {&logo, &closeObject, &contents});
    }
    // Sits on the play button, inside the contents that the popups hide while they are up.
    auto& playTree = ButtonTree<RacePlayLevelBehaviorTree>(play, view.m_playButton.Value());
    playTree.m_disableCache = true;
    // The group is added to the backdrop, so it acts on the whole race screen at once. The popups
    // are on a canvas of their own and are not affected by it.
    playTree.m_raceScreenGroup = Engine::Ref<Engine::CanvasGroup>(&root.GetGameObject().AddComponent<Engine::CanvasGroup>());
    // Each popup travels with its own appear effect; swapping one of a pair would play the effect
    // on the wrong popup.
    playTree.m_loadMoreChaptersPopup = popups.loadMore;
    playTree.m_loadMoreChaptersAppearPopupEffect = popups.loadMoreEffect;
    playTree.m_newLevelsComingSoonPopup = popups.comingSoon;
    playTree.m_newLevelsComingSoonPopupEffect = popups.comingSoonEffect;
}

} // namespace Client::Runtime::RaceScene
