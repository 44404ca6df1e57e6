/*
 * Assembles the shared views in code: boxes and shapes from Look, then the components, then the
 * references between them. The chest and timer start with some objects inactive, and those flags
 * matter: the timer's root wakes only after wiring, while the chest's template and reward slots
 * are switched on later by ShowChestRewardBehaviorTree and its effects.
 */
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"

#include <string>

#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/RowLayout.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"

namespace Client::Runtime::SharedViewsLook {

SoftCurrencyCounterViewState& CoinsCounter(Engine::GameObject& parent, Engine::Vector2 anchor, Engine::Vector2 position) {
    Engine::GameObject& root = Look::Box("CoinsCounter", parent.GetTransform(), anchor, position, {300, 96});
    Look::Shape(root, Look::Shapes::RoundedBox(), Look::Palette::Badge);
    Engine::GameObject& icon = Look::Box("Icon", root.GetTransform(), {0, 0.5f}, {50, 0}, {76, 76});
    Look::IconShape(icon, Look::Icon::Coin);
    auto& label = Look::Label(Look::Box("CoinsAmount", root.GetTransform(), {1, 0.5f}, {-110, 0}, {200, 90}), Look::FontSize::Counter,
                              Look::Palette::Text);
    auto& counter = root.AddComponent<SoftCurrencyCounterViewState>();
    counter.m_coinsText = Engine::Ref<Engine::TextLabel>(&label);
    counter.m_worldPositionTransform = Engine::Ref<Engine::Transform>(&icon.GetTransform());
    // Writes the current value at once, so the label is not blank before the counter's first
    // change.
    label.SetText(std::to_string(counter.DisplayedValue()));
    return counter;
}

// Expects an inactive root, as Timer passes, so that the components do not wake with unset
// references. The commands sit on the root and switch only the content, so hiding the timer leaves
// the objects that run it active.
TimerView& WireTimer(Engine::GameObject& root, Engine::GameObject& content, Engine::TextLabel& label) {
    auto& show = root.AddComponent<ShowTimerViewCommand>();
    auto& hide = root.AddComponent<HideTimerViewCommand>();
    show.m_content = {Engine::Ref<Engine::GameObject>(&content)};
    // Both commands get the same list, so whatever one shows the other hides.
    hide.m_content = show.m_content;
    auto& set = root.AddComponent<SetTimerViewCommand>();
    set.m_timeText = Engine::Ref<Engine::TextLabel>(&label);
    auto& start = root.AddComponent<StartTimerViewCommand>();
    // The start command writes through the same set command as the view, so there is one writer
    // for the label.
    start.m_set = Engine::Ref<SetTimerViewCommand>(&set);
    auto& view = root.AddComponent<TimerView>();
    view.m_show = Engine::Ref<ShowTimerViewCommand>(&show);
    view.m_hide = Engine::Ref<HideTimerViewCommand>(&hide);
    view.m_set = Engine::Ref<SetTimerViewCommand>(&set);
    view.m_start = Engine::Ref<StartTimerViewCommand>(&start);
    // Must stay last: activating the root earlier would wake components whose references are not
    // yet set.
    root.SetActive(true);
    return view;
}

TimerView& Timer(Engine::GameObject& parent, Engine::Vector2 anchor, Engine::Vector2 position) {
    // Woken once its commands are set.
    Engine::GameObject& root = Look::Box("Timer", parent.GetTransform(), anchor, position, {340, 96}, false);
    Engine::GameObject& content = Look::Box("Content", root.GetTransform(), {0.5f, 0.5f}, {0, 0}, {340, 96});
    Look::Shape(content, Look::Shapes::RoundedBox(), Look::Palette::ButtonSecondary);
    auto& label = Look::LabelOver(content, "Time", Look::FontSize::Counter);
    return WireTimer(root, content, label);
}

// Builds the overlay, the chests, the row and the claim-view template, then hands them to the tree
// on the host. The tree sits outside the overlay because it is the one to switch the overlay on.
ShowChestRewardBehaviorTree& Chest(Engine::GameObject& parent, std::shared_ptr<RewardsIcons> icons) {
    Engine::GameObject& host = Look::Stretched("ChestReward", parent.GetTransform(), {0, 0}, {1, 1});
    Engine::GameObject& overlay = Look::Stretched("RewardOverlay", host.GetTransform(), {0, 0}, {1, 1});
    overlay.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.55f});
    // The backdrop dims the screen but takes no presses, so they reach what lies under it.
    overlay.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto& tree = host.AddComponent<ShowChestRewardBehaviorTree>();
    tree.m_rewardOverlay = Engine::Ref<Engine::GameObject>(&overlay);
    // The loop order is the contract with ChestLevel, which indexes this list. Sides are 240, 300
    // and 360 with heights 180, 225 and 270. All chests share one spot and start inactive, so the
    // tree shows just the one for the level.
    for (int level = 0; level < 3; ++level) {
        const float side = 240.0f + 60.0f * static_cast<float>(level);
        Engine::GameObject& chest = Look::Box("Chest" + std::to_string(level), overlay.GetTransform(), {0.5f, 0.5f}, {0, -220},
                                              {side, side * 0.75f}, false);
        Look::Shape(chest, Look::Shapes::RoundedBox(), Look::Palette::Wood);
        Look::Shape(Look::Box("Lid", chest.GetTransform(), {0.5f, 1}, {0, -side * 0.12f}, {side, side * 0.22f}),
                    Look::Shapes::RoundedBox(), Look::Palette::WoodDark);
        Look::Shape(Look::Box("Lock", chest.GetTransform(), {0.5f, 0.5f}, {0, 0}, {side * 0.18f, side * 0.18f}), Look::Shapes::Box(),
                    Look::Palette::Accent);
        tree.m_chestObjects.emplace_back(&chest);
    }
    // Same anchor and offset as the chests, so the rewards seem to come out of the chest.
    Engine::GameObject& flyStart = Look::Box("FlyStart", overlay.GetTransform(), {0.5f, 0.5f}, {0, -220}, {10, 10});
    tree.m_rewardsFlyStart = Engine::Ref<Engine::Transform>(&flyStart.GetTransform());
    Engine::GameObject& layout = Look::Box("Rewards", overlay.GetTransform(), {0.5f, 0.5f}, {0, 160}, {1000, 260});
    layout.AddComponent<Look::RowLayout>();
    tree.m_rewardsLayout = Engine::Ref<Engine::Transform>(&layout.GetTransform());

    // The template: a slot that the row places, its reward (off until it appears) flying from
    // the chest to the slot.
    Engine::GameObject& made = Look::Box("RewardClaimView", overlay.GetTransform(), {0.5f, 0.5f}, {0, 160}, {220, 260}, false);
    Engine::GameObject& reward = Look::Box("Reward", made.GetTransform(), {0.5f, 0.5f}, {0, 0}, {220, 260}, false);
    Look::Shape(reward, Look::Shapes::RoundedBox(), Look::Palette::Panel);
    // No picture yet: SpawnViews sets it per reward. The white tint leaves the picture's own
    // colours unchanged.
    auto& icon = Look::Shape(Look::Box("Icon", reward.GetTransform(), {0.5f, 1}, {0, -85}, {140, 140}), nullptr, {1, 1, 1, 1});
    auto& amount = Look::Label(Look::Box("Amount", reward.GetTransform(), {0.5f, 0}, {0, 55}, {210, 80}), Look::FontSize::Counter);
    auto& show = made.AddComponent<Effects::ActivationEffect>();
    show.m_target = Engine::Ref<Engine::GameObject>(&reward);
    auto& fly = made.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
    fly.m_object = Engine::Ref<Engine::Transform>(&reward.GetTransform());
    fly.m_fromTarget = tree.m_rewardsFlyStart;
    // The target is the slot itself, so the reward lands wherever the row has put that copy.
    fly.m_toTarget = Engine::Ref<Engine::Transform>(&made.GetTransform());
    fly.m_offset = {160.0f, 120.0f, 0.0f};
    fly.m_duration = 0.35f;
    auto& appear = made.AddComponent<Effects::ParallelEffect>();
    // Activation and flight belong to one parallel effect, so the reward becomes visible as it
    // sets off rather than after it lands.
    appear.m_effects = {Engine::Ref<Effects::Effect<>>(&show), Engine::Ref<Effects::Effect<>>(&fly)};
    auto& view = made.AddComponent<RewardClaimView>();
    view.m_icon = Engine::Ref<Engine::Image>(&icon);
    view.m_amount = Engine::Ref<Engine::TextLabel>(&amount);
    view.m_rewardParent = Engine::Ref<Engine::Transform>(&reward.GetTransform());
    view.m_moveEffect = Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>(&fly);
    view.m_rewardAppearEffect = Engine::Ref<Effects::Effect<>>(&appear);
    tree.m_rewardClaimViewTemplate = Engine::Ref<RewardClaimView>(&view);
    tree.m_rewardsIcons = std::move(icons);
    // Each run must build anew, since the views are made in Build; a cached tree would replay the
    // first chest's rewards.
    tree.m_disableCache = true;
    return tree;
}

// Each cell takes its side plus a gap of 20. With three avatars and side 140, step is 160 and
// width 480, so the centres lie at -160, 0 and 160. An empty collection gives a row of zero width
// without cells.
Engine::GameObject& AvatarRow(Engine::GameObject& parent, const AvatarsCollection& avatars, Engine::Vector2 anchor,
                              Engine::Vector2 position, float side) {
    const float step = side + 20.0f;
    const float width = step * static_cast<float>(avatars.Avatars.size());
    Engine::GameObject& row = Look::Box("Avatars", parent.GetTransform(), anchor, position, {width, side});
    float x = -width / 2 + step / 2;
    for (const AvatarData& avatar : avatars.Avatars) {
        Engine::GameObject& cell = Look::Box(avatar.AvatarId, row.GetTransform(), {0.5f, 0.5f}, {x, 0}, {side, side});
        // An avatar without a sprite still gets its cell, so the others keep their places.
        if (avatar.AvatarSprite) Look::Shape(cell, avatar.AvatarSprite, {1, 1, 1, 1});
        x += step;
    }
    return row;
}

} // namespace Client::Runtime::SharedViewsLook
