/*
 * Builds the banner, its effects, the start-reward overlay and the trees behind them as scene
 * objects under one root, and returns references to them. The order follows the dependencies:
 * graphics first, then the effects that act on them, then the view that gathers both, and last the
 * trees and the button runner that need the view. The trees' services are not set here; they are
 * resolved when the trees are injected.
 */
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationParts.h"

#include <string>

#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Race/RaceSceneOverlays.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

namespace Client::Runtime {

namespace {

namespace BTE = BehaviorTree::Engine;
using Engine::GameObject;

// Each fade gets a child object of its own under the owner and lasts ShowSeconds in either
// direction.
Effects::EffectRef Fade(GameObject& owner, const std::string& name, Engine::CanvasGroup& group, float from, float to) {
    auto& fade = Child(name, owner).AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_from = from;
    fade.m_to = to;
    fade.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    fade.SetDuration(JoinRaceNotificationParts::ShowSeconds);
    return Effects::EffectRef(&fade);
}

} // namespace

JoinRaceNotificationParts JoinRaceNotificationParts::Build(Engine::Transform& root) {
    JoinRaceNotificationParts parts;
    GameObject& canvas = Look::Canvas("JoinRaceNotificationCanvas", &root, CanvasOrder);
    parts.Canvas = canvas;
    // The anchor and offset repeat the view's m_inLevel, which PlaceFor applies before a level
    // start's show, so a new in-level position has to be set there too. The banner starts
    // inactive, which the hide rule reads as not up.
    GameObject& banner = Look::Box("JoinRaceNotification", canvas.GetTransform(), {0.5f, 1}, {0, -480}, {980, 200}, false);
    Look::Panel(banner);
    // One group over the whole banner, so a single alpha fades the panel, both labels and the
    // button together.
    auto& group = banner.AddComponent<Engine::CanvasGroup>();
    Look::Label(Look::Box("Title", banner.GetTransform(), {0, 0.5f}, {310, 42}, {560, 80}), Look::FontSize::Body)
        .SetText("Join the race!");
    auto& stage = Look::Label(Look::Box("RaceStageText", banner.GetTransform(), {0, 0.5f}, {310, -45}, {560, 70}), Look::FontSize::Counter,
                              Look::Palette::Accent);
    // Also serves as the template: the view reads this text before the first number is written, so
    // "{0}" must stay in it.
    stage.SetText("Stage {0}");
    auto& join = Look::Button(Look::Box("JoinButton", banner.GetTransform(), {1, 0.5f}, {-185, 0}, {300, 130}), "Join", Look::Palette::Button,
                              Look::FontSize::Heading);

    // Outside the banner, so that turning it off does not end the effects' routines.
    GameObject& effects = Child("JoinRaceNotificationEffects", canvas);
    auto& show = Child("Show", effects).AddComponent<Effects::SequenceEffect>();
    auto& on = show.GetGameObject().AddComponent<Effects::ActivationEffect>();
    on.m_target = banner;
    // Activation goes first, since a fade on an inactive banner would not be seen.
    show.Add(Effects::EffectRef(&on)).Add(Fade(show.GetGameObject(), "FadeIn", group, 0.0f, 1.0f));
    auto& hide = Child("Hide", effects).AddComponent<Effects::SequenceEffect>();
    auto& off = hide.GetGameObject().AddComponent<Effects::DeactivationEffect>();
    off.m_target = banner;
    // The reverse of the show: turning the banner off first would cut the fade-out from view.
    hide.Add(Fade(hide.GetGameObject(), "FadeOut", group, 1.0f, 0.0f)).Add(Effects::EffectRef(&off));

    auto& view = banner.AddComponent<JoinRaceNotificationView>();
    view.m_raceStageText = stage;
    view.m_showEffect = Effects::EffectRef(&show);
    view.m_hideEffect = Effects::EffectRef(&hide);
    view.m_joinButton = join;
    // Given in milliseconds, unlike ShowSeconds. After an accepted press the 150 ms wait and the
    // 250 ms fade-out run one after the other, so the start reward opens about 400 ms later.
    view.m_joinButtonEffect = WaitChild(effects, "JoinPress", JoinPressMs);
    parts.View = view;
    parts.JoinButton = join;

    GameObject& rewardCanvas = Look::Canvas("JoinRaceStartRewardCanvas", &root, StartRewardOrder);
    const RaceSceneOverlays::StartReward reward = RaceSceneOverlays::StartRewardOverlay(rewardCanvas.GetTransform(), RewardsIcons::BuiltIn());
    reward.tree->m_disableCache = true; // one overlay per join, with that stage's reward
    reward.tree->m_logoSprites = {Look::Shapes::RoundedBox(), Look::Shapes::Diamond(), Look::Shapes::Star()};
    parts.StartReward = Engine::Ref<ShowRaceStartRewardTree>(reward.tree);
    parts.StartRewardOverlay = Engine::Ref<GameObject>(reward.overlay);

    GameObject& trees = GameObject::Create("JoinRaceNotificationTrees", &root);
    auto& tree = trees.AddComponent<JoinRaceNotificationBehaviorTree>();
    trees.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    tree.m_view = view;
    parts.Tree = tree;
    // Both instructions run trees from the same component. That works because its cache is off:
    // each Execute returns freshly built nodes, so two runs do not share their progress.
    parts.NoticeInstruction = Child("WinScreenNotice", trees).AddComponent<BTE::BehaviorTreeYieldInstruction>();

    GameObject& joinHost = Child("JoinRaceFromNotification", trees);
    auto& joinTree = joinHost.AddComponent<JoinRaceFromNotificationBehaviorTree>();
    joinTree.m_view = view;
    joinTree.m_showRaceStartRewardTree = parts.StartReward;
    auto& instruction = joinHost.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    // Ties the button to the join tree and to the instruction that runs it. The run goes on to the
    // start reward after the hide effect, so its host must stay active when the banner is turned
    // off.
    auto& runner = joinHost.AddComponent<BTE::ButtonRunner>();
    runner.m_button = join;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&joinTree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    parts.Join = joinTree;
    return parts;
}

} // namespace Client::Runtime
