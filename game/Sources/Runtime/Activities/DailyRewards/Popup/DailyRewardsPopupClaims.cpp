/*
 * Wires the claim side of the popup onto objects that already exist. Shared builds what the popup
 * needs once: the collect effects, the coins' sound, the rewarded-video flow and the reminder's
 * trees. It returns references that Item then copies into each item's trees, so Shared has to run
 * first. In Item both claim trees point at one grant tree, which reads the reward from the item's
 * state. OnClick gives each button-driven tree its own object, run instruction and runner.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupClaims.h"

#include <string>

#include "engine/Math/Vector3.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectFreeDailyRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRvDailyRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/CheckApplicationNotificationPermissionsTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/ToggleEnablingDailyRewardsNotificationsTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/CollectSoundTree.h"
#include "game/Sources/Runtime/System/Audio/SoundEffectBase.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::DailyRewardsPopupClaims {

namespace {

using Engine::GameObject;
using Engine::Ref;
namespace BTE = BehaviorTree::Engine;

// The two tween lengths are in seconds, while the wait between them is in milliseconds; keep the
// units apart when changing the timing.
constexpr float PopSeconds = 0.3f;
constexpr float ShowMilliseconds = 500;
constexpr float WarningAppearSeconds = 0.25f;

// A tree on an object of its own below `parent`, with its own yield instruction, started at
// each click of `button`.
template <typename T>
T& OnClick(GameObject& parent, const std::string& name, Engine::Button& button) {
    // The object hangs below `parent`, not below the button, so the tree's life follows the
    // parent's.
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    auto& instruction = object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& tree = object.AddComponent<T>();
    auto& runner = object.AddComponent<BTE::ButtonRunner>();
    // The runner needs all three references: the button that triggers it, the tree to start and
    // the instruction that drives the run. The caller gets the tree back to fill in its remaining
    // fields.
    runner.m_button = Ref<Engine::Button>(&button);
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    return tree;
}

// On `host`: `icon` shown, popped in, kept a moment and hidden again.
Effects::EffectRef Pop(GameObject& host, GameObject& icon) {
    // All the components go on `host` because the icon is inactive until the first of them shows
    // it. A host can carry several pops, so the steps are linked through the references
    // AddComponent returns; a lookup by type would be ambiguous.
    auto& show = host.AddComponent<Effects::ActivationEffect>();
    show.m_target = Ref<GameObject>(&icon);
    auto& scale = host.AddComponent<Effects::Tween::ScaleEffect>();
    scale.m_target = Ref<Engine::Transform>(&icon.GetTransform());
    // The icon grows from 0.4 of its size to full size in 0.3 s and then stays for 500 ms, so it
    // is on screen for about 0.8 s.
    scale.SetFrom({0.4f, 0.4f, 1});
    scale.SetTo({1, 1, 1});
    scale.SetDuration(PopSeconds);
    auto& wait = host.AddComponent<Effects::WaitEffect>();
    wait.SetDuration(ShowMilliseconds);
    auto& hide = host.AddComponent<Effects::DeactivationEffect>();
    hide.m_target = Ref<GameObject>(&icon);
    auto& sequence = host.AddComponent<Effects::SequenceEffect>();
    // The order is the effect: the icon must be active before it scales, and hiding comes after
    // the wait.
    sequence.Add(Effects::EffectRef(&show)).Add(Effects::EffectRef(&scale)).Add(Effects::EffectRef(&wait)).Add(Effects::EffectRef(&hide));
    return Effects::EffectRef(&sequence);
}

// A 260 by 260 box in the middle of its parent, created inactive. The three icons share this
// place, one on top of the other.
GameObject& EffectIcon(GameObject& parent, const char* name) {
    return Look::Box(name, parent.GetTransform(), {0.5f, 0.5f}, {0, 0}, {260, 260}, false);
}

} // namespace

ClaimParts Shared(Engine::SceneBuildContext& context, const SharedParts& parts) {
    ClaimParts shared;
    // The collect effects' icons over the list, their effects on an object always active.
    GameObject& effects = Look::Box("CollectEffects", parts.panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject& coins = EffectIcon(effects, "CoinsCollectIcon");
    Look::IconShape(coins, Look::Icon::Coin);
    GameObject& booster = EffectIcon(effects, "BoosterCollectIcon");
    // No sprite yet: the item tree puts the booster's picture here through boosterIcon. Preserving
    // the aspect keeps pictures of other proportions from being stretched into the square box.
    auto& boosterImage = Look::Shape(booster, nullptr, {1, 1, 1, 1});
    boosterImage.SetPreserveAspect(true);
    GameObject& life = EffectIcon(effects, "LifeCollectIcon");
    Look::IconShape(life, Look::Icon::Life);
    shared.boosterIcon = Ref<Engine::Image>(&boosterImage);
    shared.coinsEffect = Pop(effects, coins);
    shared.boosterEffect = Pop(effects, booster);
    shared.lifeEffect = Pop(effects, life);
    shared.lives = Ref<ShowPlayerLivesBehaviorTree>(&parts.lives);

    // The coins' collect sound, started by the grant.
    GameObject& sound = context.CreateGameObject("CollectSound");
    // The sound is wrapped in a tree with a runner because the grant is handed a BaseRunner to
    // start, not an effect to play. The chain is effect, tree, runner, and only the runner leaves
    // this function.
    auto& soundEffect = sound.AddComponent<PlaySoundEffect>();
    soundEffect.m_soundEffect = PlayOneShotEffect::SoundEffect::CoinsCollecting;
    auto& soundInstruction = sound.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& soundTree = sound.AddComponent<CollectSoundTree>();
    soundTree.m_sound = Effects::EffectRef(&soundEffect);
    auto& soundRunner = sound.AddComponent<BTE::ComponentBehaviorTreeRunner>();
    soundRunner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&soundTree);
    soundRunner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&soundInstruction);
    shared.collectSound = Ref<BTE::BaseRunner>(&soundRunner);

    // One video flow serves the whole popup; each item's video claim tree gets a reference to this
    // same one.
    GameObject& video = context.CreateGameObject("RewardedVideo");
    video.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    shared.rewardedVideo = Ref<ShowRewardedVideoTree>(&video.AddComponent<ShowRewardedVideoTree>());

    // The scale sits on the inner panel only, so the dimmed area around it keeps its full size
    // while the panel grows from 0.6 to 1.
    auto& appear = parts.warningPanel.AddComponent<Effects::Tween::ScaleEffect>();
    appear.m_target = Ref<Engine::Transform>(&parts.warningPanel.GetTransform());
    appear.SetFrom({0.6f, 0.6f, 1});
    appear.SetTo({1, 1, 1});
    appear.SetDuration(WarningAppearSeconds);

    // The image has to accept raycasts for the new button to get presses. A checkbox without an
    // image is left as it is.
    if (const Ref<Engine::Image> box = parts.checkbox.GetComponent<Engine::Image>()) box->SetRaycastTarget(true);
    auto& checkboxButton = parts.checkbox.AddComponent<Engine::Button>();
    checkboxButton.SetTransition(Engine::Selectable::Transition::None);
    GameObject& host = context.CreateGameObject("NotificationsTrees");
    // The toggle tree gets the whole warning and the panel's effect separately: one reference to
    // show the warning, the other to animate it.
    auto& toggle = OnClick<ToggleEnablingDailyRewardsNotificationsTree>(host, "ToggleNotifications", checkboxButton);
    toggle.m_checkmarkObject = Ref<GameObject>(&parts.checkmark);
    toggle.m_notificationsWarningPanel = Ref<GameObject>(&parts.warning);
    toggle.m_appearEffect = Effects::EffectRef(&appear);
    auto& permission = OnClick<CheckApplicationNotificationPermissionsTree>(host, "CheckNotificationPermissions", parts.allow);
    permission.m_notificationsWarningPanel = Ref<GameObject>(&parts.warning);
    return shared;
}

void Item(Engine::SceneBuildContext&, const ItemParts& parts, const ClaimParts& shared) {
    // The grant has no runner of its own; the two claim trees below reach it by reference. Sharing
    // it means a free and a video claim pay out through the same effects, sound and state.
    GameObject& grantObject = GameObject::Create("CollectReward", &parts.item.GetTransform());
    grantObject.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& grant = grantObject.AddComponent<CollectRewardTree>();
    grant.m_itemState = Ref<DailyRewardItemState>(&parts.state);
    grant.m_coinsCollectEffect = shared.coinsEffect;
    grant.m_boosterCollectEffect = shared.boosterEffect;
    grant.m_infiniteLifeCollectEffect = shared.lifeEffect;
    grant.m_showPlayerLives = shared.lives;
    grant.m_collectSoundRunner = shared.collectSound;

    // Each item gets both claim trees, whether it is free or not, because the reward is not known
    // when the scene is built. Which button is shown later decides which tree can start.
    auto& free = OnClick<CollectFreeDailyRewardTree>(parts.item, "CollectFree", parts.freeButton);
    free.m_collectRewardTree = Ref<CollectRewardTree>(&grant);
    free.m_freeRewardTree = Ref<FreeRewardTree>(&parts.free);

    // A small pulse of the progress mark, from 0.9 to full size in 0.3 s, handed to the video
    // claim tree along with the mark itself.
    auto& pulse = parts.progress.AddComponent<Effects::Tween::ScaleEffect>();
    pulse.m_target = Ref<Engine::Transform>(&parts.progress.GetTransform());
    pulse.SetFrom({0.9f, 0.9f, 1});
    pulse.SetTo({1, 1, 1});
    pulse.SetDuration(PopSeconds);
    auto& video = OnClick<CollectRvDailyRewardTree>(parts.item, "CollectRv", parts.videoButton);
    video.m_itemView = Ref<DailyRewardItemView>(&parts.view);
    video.m_itemState = Ref<DailyRewardItemState>(&parts.state);
    video.m_progressObject = Ref<GameObject>(&parts.progress);
    video.m_progressEffect = Effects::EffectRef(&pulse);
    video.m_collectRewardTree = Ref<CollectRewardTree>(&grant);
    video.m_showRewardedVideoTree = shared.rewardedVideo;
}

} // namespace Client::Runtime::DailyRewardsPopupClaims
