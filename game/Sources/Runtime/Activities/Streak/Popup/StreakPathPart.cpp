/*
 * Builds the world-space part of the streak popup in code: a camera of its own, the templates for
 * small points and milestones, the player's figure, and the commands that create the path and move
 * along it. Build makes the camera first, since the milestone's tap handling needs it, then the
 * templates, the figure and the logic object. The commands work together through shared objects:
 * one points state, one end state, the figure and the camera's container. Parts returns what the
 * popup needs to drive them.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPathPart.h"

#include <string>

#include "engine/Media/Collider.h"
#include "engine/Render/LayerMask.h"
#include "engine/Render/OverlayCameraOrder.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigRewardLabelCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/ShowStreakPointRewardLabelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakInstaller.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointBigView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointFlagView.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemView.h"
#include "game/Sources/Runtime/Activities/Streak/Views/SavedHexidentsView.h"
#include "game/Sources/Runtime/Activities/Streak/Views/StreakPointHexidentView.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/System/Input/ColliderTapRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/WorldLabel.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::StreakPathPart {

namespace {

// `at` is set as a local position once the child is under its parent, so offsets in this file are
// relative to the parent object.
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at = {}) {
    Engine::GameObject& child = Engine::GameObject::Create(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(at);
    return child;
}

// Makes both the small template and the path's real first point; they differ in parent and colour.
// The jump point sits 0.3 above the centre.
Engine::Ref<StreakPointView> Point(const std::string& name, Engine::Transform* parent, Engine::Color color) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    auto& view = object.AddComponent<StreakPointView>();
    view.m_spriteRenderer = Look::WorldShape(object, Look::Shapes::Circle(), color, 0.6f);
    view.m_jumpPoint = Child(object, "JumpPoint", {0.0f, 0.3f, 0.0f}).GetTransform();
    return view;
}

// A milestone: the hexagon, its level label, chest looks, anchors of the rows before and after
// it, the hexidents waiting on it, its two flags, its reward labels and the tooltip on a tap.
Engine::Ref<StreakPointBigView> Milestone(Engine::Transform& holder, const Engine::Ref<Engine::Camera>& camera) {
    // Created under the holder that Build has already turned off, so the template stays hidden
    // although its own active flag is on.
    Engine::GameObject& object = Engine::GameObject::Create("StreakPointBig", &holder);
    auto& view = object.AddComponent<StreakPointBigView>();
    view.m_spriteRenderer = Look::WorldShape(object, Look::Shapes::Hexagon(), Look::Palette::Wood, 1.6f);
    view.m_jumpPoint = Child(object, "JumpPoint", {0.0f, 0.3f, 0.0f}).GetTransform();
    view.m_doneStreakPoint = Child(object, "Done");
    view.m_undoneStreakPoint = Child(object, "Undone");
    view.m_closedChestsObject = Child(object, "ClosedChests");
    view.m_openedChestsObject = Child(object, "OpenedChests");
    // Both lists are filled in the same order, so one tier index picks the closed and the opened
    // look of the same chest. All six stand at the same place, 1.3 to the right, and overlap
    // unless the others are hidden. The last closed tier stands out by its accent colour; the
    // opened ones are all dim.
    for (int tier = 0; tier < 3; ++tier) {
        const Engine::Color colour = tier == 2 ? Look::Palette::Accent : Look::Palette::Wood;
        Engine::GameObject& closed = Child(*view.m_closedChestsObject, "Closed" + std::to_string(tier), {1.3f, 0.0f, 0.0f});
        Look::WorldShape(closed, Look::Shapes::RoundedBox(), colour, 0.7f, 1);
        view.m_closedChests.push_back(closed);
        Engine::GameObject& opened = Child(*view.m_openedChestsObject, "Opened" + std::to_string(tier), {1.3f, 0.0f, 0.0f});
        Look::WorldShape(opened, Look::Shapes::RoundedBox(), Look::Palette::TextDim, 0.7f, 1);
        view.m_openedChests.push_back(opened);
    }
    // Anchors for the neighbouring rows: the previous ones lie 1 below the milestone and the next
    // ones 1 above, as the path climbs. The previous row also has a centre anchor.
    view.m_prevPointCenter = Child(object, "PrevCenter", {0.0f, -1.0f, 0.0f}).GetTransform();
    view.m_prevPointLeft = Child(object, "PrevLeft", {-1.0f, -1.0f, 0.0f}).GetTransform();
    view.m_prevPointRight = Child(object, "PrevRight", {1.0f, -1.0f, 0.0f}).GetTransform();
    view.m_nextPointLeft = Child(object, "NextLeft", {-1.0f, 1.0f, 0.0f}).GetTransform();
    view.m_nextPointRight = Child(object, "NextRight", {1.0f, 1.0f, 0.0f}).GetTransform();
    for (int i = 0; i < 4; ++i) {
        // The four stand in a row centred on the milestone: x is -0.9, -0.3, 0.3 and 0.9 for i
        // from 0 to 3.
        Engine::GameObject& hexident = Child(object, "Hexident" + std::to_string(i), {-0.9f + 0.6f * static_cast<float>(i), 1.1f, 0.0f});
        hexident.SetActive(false);
        auto& hexidentView = hexident.AddComponent<StreakPointHexidentView>();
        Engine::GameObject& idle = Child(hexident, "Idle");
        Look::WorldShape(idle, Look::Shapes::Hexagon(), Look::Palette::Accent, 0.4f, 2);
        hexidentView.m_idleHexident = idle;
        Engine::GameObject& fly = Child(hexident, "Fly");
        Look::WorldShape(fly, Look::Shapes::Hexagon(), Look::Palette::Accent, 0.4f, 2);
        // Within a hexident the idle look is on and the flying one off, so turning the parent on
        // shows the idle look alone.
        fly.SetActive(false);
        hexidentView.m_flyHexident = fly;
        hexidentView.m_flyEffect = Child(hexident, "Flight").AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
        view.m_hexidents.push_back(hexidentView);
    }
    view.m_levelTexts.push_back(WorldLabel::Add(Child(object, "Level"), 0.6f, {1.4f, 0.8f}, 1, Look::Palette::Text));
    for (int i = 0; i < 2; ++i) {
        // Both flags stand at the same spot, to the left of the hexagon and across from the
        // chests.
        Engine::GameObject& flag = Child(object, "Flag" + std::to_string(i), {-1.2f, 0.2f, 0.0f});
        auto& flagView = flag.AddComponent<StreakPointFlagView>();
        flagView.m_completeLevel = Child(flag, "Complete");
        Look::WorldShape(*flagView.m_completeLevel, Look::Shapes::Circle(), Look::Palette::Accent, 0.3f, 1);
        flagView.m_uncompleteLevel = Child(flag, "Uncomplete");
        view.m_streakPointFlagViews.push_back(flagView);
    }
    auto& init = object.AddComponent<InitStreakPointBigCommand>();
    // The view and its command refer to each other, so both links have to be set; the same
    // component pair lives on one object.
    init.m_streakPointBigView = view;
    view.m_initStreakPointBigCommand = init;

    Engine::GameObject& rewards = Child(object, "Rewards", {0.0f, -1.2f, 0.0f});
    Engine::GameObject& itemObject = Child(object, "RewardItem");
    // The reward item is a pattern and stays off; the label command receives it together with the
    // separate "Rewards" transform, which is on and meant as the parent of the labels.
    itemObject.SetActive(false);
    auto& item = itemObject.AddComponent<StreakRewardItemView>();
    item.m_icon = Child(itemObject, "Icon").AddComponent<Engine::Image>();
    item.m_amount = Child(itemObject, "Amount").AddComponent<Engine::TextLabel>();
    item.m_rewardParent = Child(itemObject, "Parent");
    item.m_rewardParent->SetActive(false);
    auto& labels = object.AddComponent<InitStreakPointBigRewardLabelCommand>();
    labels.m_streakRewardItemView = item;
    labels.m_rewardsIcons = RewardsIcons::BuiltIn();
    labels.m_rewardsParent = rewards.GetTransform();
    view.m_initStreakPointBigRewardLabelCommand = labels;

    auto& collider = object.AddComponent<Engine::BoxCollider>();
    // The tap area is 2 by 2 units, while the hexagon is made with a size of 1.6, so a tap just
    // beside the shape still counts.
    collider.SetSize({2.0f, 2.0f, 1.0f});
    Engine::GameObject& tooltip = Child(object, "Tooltip", {0.0f, 1.8f, 0.0f});
    Look::WorldShape(tooltip, Look::Shapes::RoundedBox(), Look::Palette::Panel, 1.5f, 5);
    Engine::GameObject& container = Child(object, "TooltipContainer");
    // The tooltip and its container start off and are both handed to the tree that a tap runs.
    tooltip.SetActive(false);
    container.SetActive(false);
    auto& tree = object.AddComponent<ShowStreakPointRewardLabelBehaviorTree>();
    tree.m_disableCache = true;
    tree.m_streakPointView = view;
    tree.m_tooltip = tooltip;
    tree.m_container = container;
    auto& tap = object.AddComponent<ColliderTapRunner>();
    tap.m_tree = tree;
    tap.m_collider = collider;
    // The tap has to be tested with the camera that draws the path, as the collider lies in that
    // camera's world and not on the popup's canvas.
    tap.m_camera = camera;
    // The run instruction is a component on the same object, passed by its base type.
    tap.m_runInstruction =
        Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
    return view;
}

Engine::Ref<StreakPlayerView> Figure() {
    // Created without a parent, so the figure belongs to no point and can travel along the whole
    // path.
    Engine::GameObject& figure = Engine::GameObject::Create("StreakPlayer");
    auto& player = figure.AddComponent<StreakPlayerView>();
    // Starts without a sprite; the command that places the figure holds both this view and the
    // avatars collection. Its order of 10 puts it above the path's shapes, whose highest is the
    // tooltip's 5.
    player.m_avatar = Look::WorldShape(Child(figure, "Avatar", {0.0f, 0.6f, 0.0f}), nullptr, Engine::Color::white, 1.2f, 10);
    player.m_savedHexidentsContainer = Child(figure, "Standing", {0.0f, 1.6f, 0.0f}).GetTransform();
    // The falling container is 0.8 higher than the standing one, 2.4 against 1.6.
    player.m_savedHexidentsFallContainer = Child(figure, "Falling", {0.0f, 2.4f, 0.0f}).GetTransform();
    // The counter hangs on the standing container and moves with it. Its plate and text take
    // orders 11 and 12, so the text lies over the plate and both lie over the avatar.
    Engine::GameObject& counter = Child(player.m_savedHexidentsContainer->GetGameObject(), "Counter");
    auto& saved = counter.AddComponent<SavedHexidentsView>();
    Look::WorldShape(Child(counter, "CounterPlate"), Look::Shapes::RoundedBox(), Look::Palette::Panel, 1.6f, 11);
    saved.m_counterText = WorldLabel::Add(Child(counter, "CounterText"), 0.5f, {1.6f, 0.7f}, 12, Look::Palette::Text);
    player.m_savedHexidentsView = saved;
    return player;
}

} // namespace

Parts Build(Engine::SceneBuildContext& context, int sortingOrder) {
    Parts parts;
    Engine::GameObject& cameraContainer = context.CreateGameObject("CameraContainer");
    // The camera is a child at the container's origin, so moving the container moves the view. The
    // scrolling and the move and join commands all get this same container.
    cameraContainer.GetTransform().SetPosition({0.0f, 8.0f, -10.0f});
    parts.cameraContainer = cameraContainer.GetTransform();
    Engine::GameObject& cameraObject = context.CreateGameObject(CameraName, &cameraContainer.GetTransform());
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(CameraSize);
    camera.SetClearFlags(Engine::CameraClearFlags::Depth); // over the popup's backdrop
    // All layers except "UI" are drawn, so canvas elements are not rendered a second time by this
    // camera.
    camera.SetCullingMask(~Engine::LayerMask::GetMask({"UI"}));
    cameraObject.AddComponent<Engine::OverlayCameraOrder>().m_sortingOrder = sortingOrder;
    parts.camera = camera;

    Engine::GameObject& holder = context.CreateGameObject("StreakTemplates");
    // Turned off before the templates are made under it. The templates keep their own flags on, so
    // the holder alone hides them; turning it on would show them in the scene.
    holder.SetActive(false);
    const Engine::Ref<StreakPointView> small = Point("StreakPoint", &holder.GetTransform(), Look::Palette::TextDim);
    // Needs `parts.camera` to be set, so the camera has to be built before this line.
    const Engine::Ref<StreakPointBigView> big = Milestone(holder.GetTransform(), parts.camera);

    Engine::GameObject& firstMark = context.CreateGameObject("FirstPointMark");
    // The path's starting place, 11 units below the camera container's initial height of 8. The
    // create and move commands both refer to this mark.
    firstMark.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    Engine::GameObject& pointsParent = context.CreateGameObject("StreakPoints");
    // Not a template but a point of the path itself, under the same parent that the create command
    // gets for its points. It starts off.
    const Engine::Ref<StreakPointView> first = Point("FirstPoint", &pointsParent.GetTransform(), Look::Palette::Accent);
    first->GetGameObject().SetActive(false);
    parts.player = Figure();

    Engine::GameObject& logic = context.CreateGameObject("StreakPath");
    auto& installer = logic.AddComponent<StreakInstaller>();
    // The installer carries both templates, which the create command below is not given directly.
    installer.m_streakPointView = small;
    installer.m_streakPointBigView = big;
    context.AddInstaller(installer);
    // The one list of points for the whole path. The create, place, move, join and fly commands
    // all get this same object; a separate state for one of them would leave it with points the
    // others do not know.
    parts.points = logic.AddComponent<StreakPointsState>();
    // Shared by the place and move commands, so both see the same answer on whether the streak has
    // ended.
    parts.ended = logic.AddComponent<IsStreakEndState>();
    auto& create = logic.AddComponent<CreateStreakPointsCommand>();
    create.m_streakPointsParent = pointsParent.GetTransform();
    create.m_firstPointTransform = firstMark.GetTransform();
    create.m_firstStreakPoint = first;
    create.m_streakPointsState = parts.points;
    parts.create = create;
    auto& place = logic.AddComponent<CreateStreakPlayerCommand>();
    place.m_streakPlayerView = parts.player;
    place.m_streakPointsState = parts.points;
    place.m_isStreakEndState = parts.ended;
    place.m_avatarsCollection = AvatarsCollection::BuiltIn();
    parts.place = place;
    // Two effects move the figure: this one with a sideways offset of 1 and a duration of 0.3, and
    // the fall below, without an offset and with 0.5. Both write the same transform, so they must
    // not play at the same time.
    auto& jump = logic.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
    jump.m_object = parts.player->GetTransform();
    jump.m_offset = {1.0f, 0.0f, 0.0f};
    jump.SetDuration(0.3f);
    auto& fall = logic.AddComponent<Internal::Effects::MoveFromTargetToTargetEffect>();
    fall.m_object = parts.player->GetTransform();
    fall.SetDuration(0.5f);
    auto& move = logic.AddComponent<MovePlayerToStreakPointCommand>();
    move.m_streakPlayerView = parts.player;
    move.m_firstPointTransform = firstMark.GetTransform();
    move.m_cameraContainer = parts.cameraContainer;
    move.m_moveWithOffsetEffect = jump;
    move.m_streakPointsState = parts.points;
    move.m_isStreakEndState = parts.ended;
    move.m_fallEffect = fall;
    // The same state as `m_streakPointsState`; the two fields must keep pointing at one object.
    move.m_streakPoints = parts.points;
    parts.move = move;
    auto& join = logic.AddComponent<JoinStreakCommand>();
    join.m_streakPlayerView = parts.player;
    // Joining reuses the fall effect of the move command, so a change to its duration is felt in
    // both.
    join.m_moveEffect = fall;
    join.m_streakPointsState = parts.points;
    join.m_cameraContainer = parts.cameraContainer;
    parts.join = join;
    auto& fly = logic.AddComponent<StreakFlyHexidentsCommand>();
    fly.m_streakPointsState = parts.points;
    parts.fly = fly;

    Engine::GameObject& drag = context.CreateGameObject("StreakScrolling");
    // Scrolling starts off, so a drag does not move the camera until this object is turned on
    // through `parts.scrolling`.
    drag.SetActive(false);
    auto& scrolling = drag.AddComponent<StreakScrollingBehavior>();
    scrolling.m_cameraContainer = parts.cameraContainer;
    scrolling.m_cameraMain = parts.camera;
    // Takes the parent of the points rather than the points state.
    scrolling.m_streakPoints = pointsParent.GetTransform();
    parts.scrolling = scrolling;
    return parts;
}

} // namespace Client::Runtime::StreakPathPart
