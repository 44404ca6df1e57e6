/*
 * Builds three separate pieces of the calendar window: the information button with its show and
 * hide trees, the tooltip of the milestones, and the reminder checkbox with its warning popup.
 * Each follows the same path: draw the objects, put a tree on a host object with its own yield
 * instruction, hand the tree references to what it works on, and let a runner start it on a click.
 * The parts passed in must exist before Build, milestones included. Of the trees, the show tree
 * alone is handed back to the caller.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneOverlays.h"

#include <string>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/HideInfoOverlayTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowDailyChallengeTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowDailyChallengeTooltipRunner.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ToggleEnablingDailyChallengeNotificationsTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/MilestoneView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/TooltipRewardView.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/RowLayout.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime::DailyChallengeSceneOverlays {

namespace {

using Engine::GameObject;
using Engine::Ref;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;

constexpr Engine::Vector2 TooltipSize{540, 210};
// Three entries side by side take 450 of the 540 units of TooltipSize, spacing aside, and their
// 180 stays within its height of 210.
constexpr Engine::Vector2 EntrySize{150, 180};
// Counted downwards, so it is negated where it is used: y grows upwards.
constexpr float PlaceBelowMilestone = 190;

// A tree on an object of its own with its own yield instruction.
template <typename T>
std::pair<T*, BTE::BehaviorTreeRunInstruction*> Hosted(Engine::SceneBuildContext& context, const std::string& name) {
    GameObject& object = context.CreateGameObject(name);
    // One instruction per tree, so starting one tree does not go through the instruction of
    // another. The scene object owns both components; the returned pair only holds plain pointers
    // for the wiring.
    auto& instruction = object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    return {&object.AddComponent<T>(), &instruction};
}

// `button`'s clicks start `tree` on `instruction`.
void RunOnClick(Engine::Button& button, BTE::ComponentBehaviorTree<>& tree, BTE::BehaviorTreeRunInstruction& instruction) {
    // The runner sits on the button's own object, while the tree and its instruction stay on their
    // host. Only trees without a start argument fit here; the tooltip's tree takes an int and gets
    // a different runner.
    auto& runner = button.GetGameObject().AddComponent<BTE::ButtonRunner>();
    runner.m_button = Ref<Engine::Button>(&button);
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
}

// A shape already drawn on `object` made a press target with a button.
Engine::Button& Pressable(GameObject& object) {
    // An object without an image still gets its button, but nothing on it is made a raycast target
    // here. A button is added on each call, so pass an object that has none yet.
    if (const Ref<Engine::Image> image = object.GetComponent<Engine::Image>()) image->SetRaycastTarget(true);
    auto& button = object.AddComponent<Engine::Button>();
    // The shape already has its final colours; without a transition the button's states do not
    // change them.
    button.SetTransition(Engine::Selectable::Transition::None);
    return button;
}

// Opening and closing are two trees on two buttons that work on the same view: the circle drawn
// here starts the show tree, the overlay's existing close control starts the hide tree. The out
// parameter is set on every path, which Build relies on.
void InfoTrees(Engine::SceneBuildContext& context, const Parts& parts, ShowInfoOverlayTree*& show) {
    const Ref<DailyChallengeWindowView> view(&parts.view);
    GameObject& info = Look::Box(InfoButtonObject, parts.panel.GetTransform(), {0, 1}, {80, -80}, {110, 110});
    Look::Shape(info, Look::Shapes::Circle(), Palette::ButtonSecondary, true);
    Look::LabelOver(info, "Text", Look::FontSize::Heading).SetText(InfoButtonText);
    auto& infoButton = info.AddComponent<Engine::Button>();

    auto [showTree, showInstruction] = Hosted<ShowInfoOverlayTree>(context, "ShowInfoOverlay");
    showTree->m_dailyChallengeWindowView = view;
    RunOnClick(infoButton, *showTree, *showInstruction);
    auto [hideTree, hideInstruction] = Hosted<HideInfoOverlayTree>(context, "HideInfoOverlay");
    hideTree->m_dailyChallengeWindowView = view;
    RunOnClick(parts.infoClose, *hideTree, *hideInstruction);
    show = showTree;
}

// One entry of the tooltip: the reward's icon over its amount.
TooltipRewardView& TooltipEntry(Engine::Transform& row) {
    GameObject& entry = Look::Box(TooltipRewardObject, row, {0.5f, 0.5f}, {0, 0}, EntrySize, false);
    // No sprite yet, because the picture depends on the reward shown; the white tint leaves that
    // picture's colours as they are.
    auto& icon = Look::Shape(Look::Box("Icon", entry.GetTransform(), {0.5f, 1}, {0, -60}, {100, 100}), nullptr, {1, 1, 1, 1});
    auto& amount = Look::Label(Look::Box("Amount", entry.GetTransform(), {0.5f, 0}, {0, 35}, {EntrySize.x, 60}), Look::FontSize::Small, Palette::TextDark);
    auto& view = entry.AddComponent<TooltipRewardView>();
    view.m_icon = Ref<Engine::Image>(&icon);
    view.m_amount = Ref<Engine::TextLabel>(&amount);
    return view;
}

// Gives each milestone a press target and a place, then builds one tooltip that they all share.
// The milestone views are read once, here, so a view added later would get neither a button nor a
// place.
void Tooltip(Engine::SceneBuildContext& context, const Parts& parts) {
    std::vector<Ref<Engine::Transform>> places;
    std::vector<Ref<Engine::Button>> buttons;
    for (const Ref<MilestoneView>& milestone : parts.view.MilestoneViews()) {
        // A null view is skipped for both lists, which therefore stay aligned: index i is the same
        // milestone in each. With views A, null, C the lists hold A and C, and C has index 1 in
        // both.
        if (!milestone) continue;
        GameObject& object = milestone->GetGameObject();
        buttons.emplace_back(&Pressable(object));
        places.emplace_back(&Look::Box(TooltipPlaceObject, object.GetTransform(), {0.5f, 0.5f}, {0, -PlaceBelowMilestone}, {10, 10})
                                 .GetTransform());
    }

    GameObject& tooltip = Look::Box(TooltipObject, parts.root, {0.5f, 0.5f}, {0, 0}, {10, 10}, false);
    GameObject& rewards = Look::Box(TooltipRewardsObject, tooltip.GetTransform(), {0.5f, 0.5f}, {0, 0}, TooltipSize);
    // The background is the row's own shape: the tree keeps no child but the template.
    Look::Shape(rewards, Look::Shapes::RoundedBox(), TooltipColour);
    rewards.AddComponent<Look::RowLayout>();
    TooltipRewardView& entry = TooltipEntry(rewards.GetTransform());

    auto [tree, instruction] = Hosted<ShowDailyChallengeTooltipBehaviorTree>(context, "ShowDailyChallengeTooltip");
    tree->m_tooltip = Ref<GameObject>(&tooltip);
    tree->m_rewardsParent = Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&rewards.GetTransform()));
    tree->m_rewardTemplate = Ref<TooltipRewardView>(&entry);
    tree->m_rewardsIcons = RewardsIcons::BuiltIn();
    tree->m_placePositions = places;
    tree->m_tooltipTime = TooltipTime;
    // A single runner on the tree's host object gets the whole button list, in the same order as
    // the tree's places. It starts a tree that takes an int, which ButtonRunner's argument-free
    // reference cannot hold.
    auto& runner = instruction->GetGameObject().AddComponent<ShowDailyChallengeTooltipRunner>();
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<int>>(tree);
    runner.m_buttons = buttons;
    runner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(instruction);
}

// The popup is built before the toggle tree, which needs references to it and to its appear
// effect.
void Reminder(Engine::SceneBuildContext& context, const Parts& parts) {
    GameObject& popup = Look::Stretched(NotificationsWarningObject, parts.root, {0, 0}, {1, 1});
    Look::Shape(popup, nullptr, {0, 0, 0, 0.7f}, true);
    popup.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None); // takes the presses below
    GameObject& panel = Look::Box("Panel", popup.GetTransform(), {0.5f, 0.5f}, {0, 0}, {860, 620});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -95}, {780, 110}), Look::FontSize::Heading).SetText(WarningTitleText);
    Look::Label(Look::Box("Body", panel.GetTransform(), {0.5f, 0.5f}, {0, 20}, {760, 240}), Look::FontSize::Small).SetText(WarningBodyText);
    GameObject& close = Look::Box(NotificationsWarningCloseObject, panel.GetTransform(), {0.5f, 0}, {0, 110}, {360, 130});
    // Closing needs no tree: the listener hides the popup directly. It captures a Ref of its own,
    // since the locals end with this function, and does nothing if that Ref is empty.
    Look::Button(close, WarningCloseText, Palette::Button, Look::FontSize::Heading).onClick.AddListener([target = Ref<GameObject>(&popup)] {
        if (target) target->SetActive(false);
    });
    // The effect scales the panel and not the popup, so the dim keeps its full size while the
    // panel grows from 0.6 to 1. Nothing here plays it; it is handed to the toggle tree below.
    auto& appear = panel.AddComponent<Effects::Tween::ScaleEffect>();
    appear.m_target = Ref<Engine::Transform>(&panel.GetTransform());
    appear.SetFrom({0.6f, 0.6f, 1});
    appear.SetTo({1, 1, 1});
    appear.SetDuration(WarningAppearSeconds);
    // Hides the panel and the dim together, so the dim takes no presses until the popup is
    // activated.
    popup.SetActive(false);

    auto [tree, instruction] = Hosted<ToggleEnablingDailyChallengeNotificationsTree>(context, "ToggleNotifications");
    tree->m_checkmarkObject = Ref<GameObject>(&parts.checkmark);
    tree->m_notificationsWarningPopup = Ref<GameObject>(&popup);
    tree->m_appearEffect = Effects::EffectRef(&appear);
    RunOnClick(Pressable(parts.checkbox), *tree, *instruction);
}

} // namespace

ShowInfoOverlayTree& Build(Engine::SceneBuildContext& context, const Parts& parts) {
    // Null until InfoTrees sets it, so that call has to come before the return dereferences it.
    ShowInfoOverlayTree* show = nullptr;
    InfoTrees(context, parts, show);
    Tooltip(context, parts);
    Reminder(context, parts);
    return *show;
}

} // namespace Client::Runtime::DailyChallengeSceneOverlays
