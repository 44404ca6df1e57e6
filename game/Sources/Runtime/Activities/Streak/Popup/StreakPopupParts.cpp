/*
 * Lays out the pieces of the popup canvas in code: the two-line titles, the progress strip, the
 * reward and info overlays and the completed panel. Each function creates its boxes under the
 * given parent, puts its behaviour trees or title view on child objects of `trees`, and wires the
 * references between the two. What it returns are the handles the scene needs to connect the piece
 * to others. The visible boxes and the trees hang from different objects, so switching an overlay
 * off leaves the objects of its trees alone.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupParts.h"

#include <string>
#include <vector>

#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakProgressLabelItem.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/HideStreakInfoBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/ClaimStreakRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemView.h"
#include "game/Sources/Runtime/Activities/Streak/Title/SetStreakTitleCommand.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/effects/Tween/ColorTweenEffect.h"

namespace Client::Runtime::StreakPopupParts {

namespace {

// A dark layer over the popup that keeps the touches under it.
Engine::GameObject& Overlay(const std::string& name, Engine::Transform& parent) {
    Engine::GameObject& overlay = Look::Stretched(name, parent, {0, 0}, {1, 1});
    Look::Shape(overlay, nullptr, {0, 0, 0, 0.75f}, true);
    overlay.AddComponent<Engine::Button>(); // a press beside the panel does nothing
    // Starts off, so a caller can go on adding children below it without showing them.
    overlay.SetActive(false);
    return overlay;
}

} // namespace

// The `y` is an offset from the parent's top edge, so negative values go down: the popup's own
// title uses -150, the info panel's -40. The command sits on the box beside the labels it fills,
// while callers get only the view that refers to it.
Engine::Ref<StreakTitleView> AddTitle(Engine::Transform& parent, Engine::GameObject& trees, const char* name, float y) {
    Engine::GameObject& box = Look::Box(name, parent, {0.5f, 1}, {0, y}, {900, 200});
    auto& set = box.AddComponent<SetStreakTitleCommand>();
    set.m_title = Look::Label(Look::Box("Top", box.GetTransform(), {0.5f, 1}, {0, -50}, {900, 100}), Look::FontSize::Heading);
    set.m_titleBottom = Look::Label(Look::Box("Bottom", box.GetTransform(), {0.5f, 0}, {0, 50}, {900, 100}), Look::FontSize::Heading,
                                    Look::Palette::Accent);
    // The object's name is derived from `name`, so two titles under the same `trees` stay apart:
    // "Title" gives "TitleView" and "InfoTitle" gives "InfoTitleView".
    auto& view = Child(std::string(name) + "View", trees).AddComponent<StreakTitleView>();
    view.m_set = set;
    return view;
}

// Builds the strip's graphics first, then the tree that works on them. The object, the view and
// the tree are returned separately because the scene hands each of them to a different user.
Strip AddStrip(Engine::Transform& parent, Engine::GameObject& trees) {
    Engine::GameObject& object = Look::Box("ProgressLabel", parent, {0.5f, 0}, {0, 680}, {900, 220});
    Look::Shape(object, Look::Shapes::RoundedBox(), Look::Palette::Panel);
    auto& view = object.AddComponent<StreakProgressLabelView>();
    constexpr int Steps = 8;
    // Marks are 90 apart, starting left of the centre: step 0 is at x = -360 and step 7 at -360 +
    // 630 = 270. That leaves the right end of the 900 wide strip to the chest, which is 60 in from
    // the edge, at x = 390. More steps or a wider spacing would run into it.
    for (int k = 0; k < Steps; ++k) {
        Engine::GameObject& item = Look::Box("Step" + std::to_string(k), object.GetTransform(), {0.5f, 0.5f},
                                             {-360.0f + 90.0f * static_cast<float>(k), 45}, {64, 64});
        Engine::GameObject& dim = Look::Box("Inactive", item.GetTransform(), {0.5f, 0.5f}, {0, 0}, {52, 52});
        Look::Shape(dim, Look::Shapes::Circle(), Look::Palette::TextDim);
        // Same place and size as the dim circle but created later and switched off, so a new step
        // looks unlit.
        Engine::GameObject& lit = Look::Box("Active", item.GetTransform(), {0.5f, 0.5f}, {0, 0}, {52, 52}, false);
        Look::Shape(lit, Look::Shapes::Circle(), Look::Palette::Accent);
        auto& step = item.AddComponent<StreakProgressLabelItem>();
        step.m_active = lit;
        step.m_inactive = dim;
        // Pushed from left to right, so index k in the view's list is the k-th mark on screen.
        view.m_streakProgressLabelItems.push_back(step);
    }
    view.m_text = Look::Label(Look::Box("Text", object.GetTransform(), {0.5f, 0.5f}, {0, -60}, {880, 70}), Look::FontSize::Small);
    view.m_reward = Look::Shape(Look::Box("Chest", object.GetTransform(), {1, 0.5f}, {-60, 45}, {80, 80}), Look::Shapes::RoundedBox(),
                                Look::Palette::Wood);
    auto& tree = Child("Strip", trees).AddComponent<ShowProgressLabelBehaviorTree>();
    tree.m_disableCache = true;
    tree.m_streakProgressLabelView = view;
    return {object, view, tree};
}

// Both trees of the overlay, the one that shows it and the one behind "Claim", are given the same
// overlay object. Only the show tree is returned, since the claim tree is already bound to its
// button here.
Reward AddReward(Engine::Transform& parent, Engine::GameObject& trees) {
    Engine::GameObject& overlay = Overlay("RewardOverlay", parent);
    std::vector<Engine::Ref<Engine::GameObject>> chests;
    std::vector<Engine::Ref<Effects::Effect<>>> opens;
    // The three chests lie on the same spot and are all left active under the inactive overlay.
    // `chests` and `opens` are filled together, so one index means the same chest in both lists;
    // keep them in step when adding a kind.
    for (int k = 0; k < 3; ++k) {
        Engine::GameObject& chest = Look::Box("Chest" + std::to_string(k), overlay.GetTransform(), {0.5f, 0.66f}, {0, 0}, {300, 240});
        const Engine::Color colour = k == 2 ? Look::Palette::Accent : Look::Palette::Wood;
        auto& open = chest.AddComponent<Effects::Tween::ImageColorEffect>();
        open.m_image = Look::Shape(chest, Look::Shapes::RoundedBox(), colour);
        // Only the alpha differs between the two ends: the chest goes from 0.4 to its full colour,
        // with a duration of 0.3.
        open.m_from = {colour.r, colour.g, colour.b, 0.4f};
        open.m_to = colour;
        open.SetDuration(0.3f);
        chests.emplace_back(chest);
        opens.emplace_back(&open);
    }
    Engine::GameObject& rewards = Look::Box("Rewards", overlay.GetTransform(), {0.5f, 0.48f}, {0, 0}, {900, 160});
    // An empty marker at the chests' anchor, (0.5, 0.66), so the rewards' flight begins where the
    // chest is drawn. Move both together.
    Engine::GameObject& start = Look::Box("FlyStart", overlay.GetTransform(), {0.5f, 0.66f}, {0, 0}, {10, 10});
    // The template stays off so that it is not seen itself among the rewards.
    Engine::GameObject& itemObject = Look::Box("RewardItem", overlay.GetTransform(), {0.5f, 0.5f}, {0, 0}, {420, 140}, false);
    auto& item = itemObject.AddComponent<StreakRewardItemView>();
    // No sprite yet: the icon depends on the reward.
    item.m_icon = Look::Shape(Look::Box("Icon", itemObject.GetTransform(), {0.5f, 0.5f}, {-110, 0}, {110, 110}), nullptr, Engine::Color::white);
    item.m_amount = Look::Label(Look::Box("Amount", itemObject.GetTransform(), {0.5f, 0.5f}, {70, 0}, {240, 110}), Look::FontSize::Heading);
    item.m_rewardParent = Look::Box("Holder", itemObject.GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});

    auto& show = Child("Reward", trees).AddComponent<ShowStreakRewardBehaviorTree>();
    show.m_disableCache = true;
    show.m_rewardOverlay = overlay;
    show.m_rewardsParent = rewards.GetTransform();
    show.m_chestObjects = chests;
    show.m_chestOpenEffects = opens;
    show.m_streakRewardItemView = item;
    show.m_rewardsIcons = RewardsIcons::BuiltIn();
    show.m_rewardsFlyStart = start.GetTransform();
    auto& claim = Child("Claim", trees).AddComponent<ClaimStreakRewardBehaviorTree>();
    claim.m_disableCache = true;
    claim.m_rewardOverlay = overlay;
    Engine::GameObject& button = Look::Box("ClaimButton", overlay.GetTransform(), {0.5f, 0.3f}, {0, 0}, {420, 130});
    TreeButtons::RunOnClick(Look::Button(button, ClaimText, Look::Palette::Button, Look::FontSize::Heading), claim, claim.GetGameObject());
    return {overlay, show};
}

// Combines the dimmed overlay with a panel covering 88% of its width (0.06 to 0.94) and 58% of its
// height (0.22 to 0.8). Opening and closing are separate trees working on the same object.
Info AddInfo(Engine::Transform& parent, Engine::GameObject& trees) {
    Engine::GameObject& info = Overlay("StreakInfo", parent);
    Engine::GameObject& panel = Look::Stretched("Panel", info.GetTransform(), {0.06f, 0.22f}, {0.94f, 0.8f});
    Look::Panel(panel);
    auto& show = Child("ShowInfo", trees).AddComponent<ShowStreakInfoBehaviorTree>();
    show.m_disableCache = true;
    show.m_infoObject = info;
    show.m_streakTitleView = AddTitle(panel.GetTransform(), trees, "InfoTitle", -40);
    // White with no sprite, so an avatar assigned later is not tinted.
    show.m_avatarImage = Look::Shape(Look::Box("Avatar", panel.GetTransform(), {0.5f, 0.62f}, {0, 0}, {220, 220}), nullptr, Engine::Color::white);
    Look::Label(Look::Box("HowTo", panel.GetTransform(), {0.5f, 0.36f}, {0, 0}, {860, 220}), Look::FontSize::Body)
        .SetText("Win levels in a row to climb the path. Every chest on the way is yours once you reach it!");
    auto& hide = Child("HideInfo", trees).AddComponent<HideStreakInfoBehaviorTree>();
    hide.m_disableCache = true;
    hide.m_infoObject = info;
    Engine::GameObject& button = Look::Box("InfoCloseButton", panel.GetTransform(), {0.5f, 0}, {0, 120}, {420, 130});
    TreeButtons::RunOnClick(Look::Button(button, InfoCloseText, Look::Palette::Button, Look::FontSize::Heading), hide, hide.GetGameObject());
    return {info, show};
}

// Panel and text are both created off. Switching on the panel alone shows it empty, so whoever
// shows it must switch on the text too, which is why both are returned.
CompletedPanel AddCompletedPanel(Engine::Transform& parent) {
    Engine::GameObject& panel = Look::Box("CompleteAfterCongratsPanel", parent, {0.5f, 0}, {0, 420}, {900, 300}, false);
    Look::Panel(panel);
    Engine::GameObject& text = Look::Box("CompleteAfterCongratsText", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {860, 260}, false);
    return {panel, Look::Label(text, Look::FontSize::Body)};
}

} // namespace Client::Runtime::StreakPopupParts
