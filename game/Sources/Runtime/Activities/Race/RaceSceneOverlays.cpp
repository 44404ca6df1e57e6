/*
 * Builds the race scene's overlays from Look and SharedViewsLook parts and hands the caller the
 * pointers needed to run them. The helpers above the public functions make the repeated pieces:
 * the dim, a reward item, a row and a stage card. Each builder lays out its objects first, then
 * puts references to them into the fields of a view or behaviour tree; no show or hide logic lives
 * here. Card also adds to the JoinScreen that Join returns, so the tooltip's places come from a
 * join screen built earlier.
 */
#include "game/Sources/Runtime/Activities/Race/RaceSceneOverlays.h"

#include <string>
#include <utility>

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/RowLayout.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::RaceSceneOverlays {

namespace {

using Engine::GameObject;
namespace Palette = Look::Palette;

// Positions and sizes in these builders are canvas units. An anchor of {0.5f, 1} is the parent's
// top middle, so a negative y goes down from there.
constexpr Engine::Vector2 CardSize{900, 200};
constexpr float FirstCard = -330; // the first card's centre below the panel's top
// Cards are 200 high, so a step of 215 leaves a gap of 15. The centre of card k lies at -330 - 215
// * k: -330 for the first, -1190 for the fifth.
constexpr float CardStep = 215;

// A full-screen dim that takes the presses meant for what lies below; inactive.
GameObject& Dim(const std::string& name, Engine::Transform& root) {
    // Anchors from {0, 0} to {1, 1} stretch the dim over the whole root, whatever its size.
    GameObject& dim = Look::Stretched(name, root, {0, 0}, {1, 1});
    Look::Shape(dim, nullptr, {0, 0, 0, 0.7f}, true);
    // The button has no transition, so a press on the dim does not change its look.
    dim.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
    dim.SetActive(false);
    return dim;
}

// One reward item: its icon over its amount.
template <typename View>
View& RewardItem(const std::string& name, Engine::Transform& parent) {
    // The view goes on this outer, hidden object and the visible parts on the "Reward" child, so a
    // copy of the template carries both. The false at the end leaves the item inactive, which
    // keeps the template itself off the screen.
    GameObject& item = Look::Box(name, parent, {0.5f, 0.5f}, {0, 0}, {200, 220}, false);
    GameObject& reward = Look::Box("Reward", item.GetTransform(), {0.5f, 0.5f}, {0, 0}, {200, 220});
    Look::Shape(reward, Look::Shapes::RoundedBox(), Palette::Bar);
    auto& icon = Look::Shape(Look::Box("Icon", reward.GetTransform(), {0.5f, 1}, {0, -75}, {120, 120}), nullptr, {1, 1, 1, 1});
    auto& amount = Look::Label(Look::Box("Amount", reward.GetTransform(), {0.5f, 0}, {0, 45}, {190, 70}), Look::FontSize::Counter);
    auto& view = item.AddComponent<View>();
    view.m_icon = Engine::Ref<Engine::Image>(&icon);
    view.m_amount = Engine::Ref<Engine::TextLabel>(&amount);
    // The two view types differ here: only a view that has an m_rewardParent field gets it set,
    // and the test is made at compile time, so a view without the field still builds.
    if constexpr (requires { view.m_rewardParent; }) view.m_rewardParent = Engine::Ref<Engine::Transform>(&reward.GetTransform());
    return view;
}

// Returns the transform that reward items are put under; the RowLayout on it belongs to the row,
// so the items need no layout of their own.
Engine::Transform& Row(const std::string& name, Engine::Transform& parent, Engine::Vector2 position) {
    GameObject& row = Look::Box(name, parent, {0.5f, 0.5f}, position, {900, 240});
    row.AddComponent<Look::RowLayout>();
    return row.GetTransform();
}

// Builds the card for zero-based index k, named and titled from k + 1, so k = 0 gives "Stage1" and
// "Stage 1". It also appends one button and one marker to the screen. Calls must therefore run in
// rising k, or entry k of those two lists no longer belongs to card k.
JoinStageView& Card(int k, Engine::Transform& panel, JoinScreen& screen) {
    GameObject& card = Look::Box("Stage" + std::to_string(k + 1), panel, {0.5f, 1}, {0, FirstCard - CardStep * static_cast<float>(k)}, CardSize, false);
    Look::Shape(card, Look::Shapes::RoundedBox(), Palette::Bar);
    auto& view = card.AddComponent<JoinStageView>();
    // The group sits on the card's root, so one opacity value covers everything on the card.
    view.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&card.AddComponent<Engine::CanvasGroup>());
    Look::Label(Look::Box("Number", card.GetTransform(), {0, 0.5f}, {110, 40}, {200, 70}), Look::FontSize::Small)
        .SetText("Stage " + std::to_string(k + 1));
    Look::Label(Look::Box("LevelsLabel", card.GetTransform(), {0, 0.5f}, {110, -40}, {200, 60}), 34, Palette::TextDim).SetText("Levels");
    view.m_requiredLevelsText =
        Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("RequiredLevels", card.GetTransform(), {0, 0.5f}, {260, 0}, {120, 90}), Look::FontSize::Heading));
    TimerView& timer = SharedViewsLook::Timer(card, {0.5f, 0.5f}, {-10, 0});
    timer.GetTransform().SetLocalScale({0.7f, 0.7f, 1}); // between the levels and the coins
    view.m_timerView = Engine::Ref<TimerView>(&timer);
    GameObject& coin = Look::Box("Coin", card.GetTransform(), {1, 0.5f}, {-310, 0}, {60, 60});
    Look::IconShape(coin, Look::Icon::Coin);
    view.m_rewardText =
        Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Reward", card.GetTransform(), {1, 0.5f}, {-230, 0}, {130, 80}), Look::FontSize::Counter));

    // Chest, dimmed chest and complete mark share one place at the card's right. The chest starts
    // active and the other two hidden, and the view holds a reference to each so that it can swap
    // them.
    GameObject& chest = Look::Box("Chest", card.GetTransform(), {1, 0.5f}, {-85, 0}, {130, 110});
    // The button is on the chest object itself, so hiding the object in m_chestImage takes the
    // button away with it.
    auto& button = Look::Button(chest, "", Palette::Wood, Look::FontSize::Small);
    view.m_chestImage = Engine::Ref<GameObject>(&chest);
    GameObject& dimmed = Look::Box("ChestDimmed", card.GetTransform(), {1, 0.5f}, {-85, 0}, {130, 110}, false);
    Look::Shape(dimmed, Look::Shapes::RoundedBox(), Palette::WoodDark);
    view.m_chestDimmedImage = Engine::Ref<GameObject>(&dimmed);
    GameObject& complete = Look::Box("Complete", card.GetTransform(), {1, 0.5f}, {-85, 0}, {90, 90}, false);
    Look::Shape(complete, Look::Shapes::Star(), Palette::Accent);
    view.m_completeImage = Engine::Ref<GameObject>(&complete);
    GameObject& lock = Look::Box("Lock", card.GetTransform(), {0.5f, 0.5f}, {40, 0}, {90, 90}, false);
    Look::Shape(lock, Look::Shapes::Box(), Palette::TextDim);
    view.m_lockImage = Engine::Ref<GameObject>(&lock);

    // Marks a place and draws nothing. It lies 170 below the card's middle; half the card is 100,
    // so that is 70 under its lower edge.
    GameObject& marker = Look::Box("TooltipPlace", card.GetTransform(), {1, 0.5f}, {-330, -170}, {4, 4});
    screen.chests.emplace_back(&button);
    screen.chestMarkers.emplace_back(&marker.GetTransform());
    return view;
}

} // namespace

// Fills an overlay that already exists, and leaves it to the caller to connect the returned
// button.
Engine::Button& InfoContents(Engine::GameObject& info) {
    // The first child of info must be its panel; anything added to the overlay ahead of the panel
    // would receive the body and button instead.
    Engine::Transform& panel = info.GetTransform().GetChild(0);
    Look::Label(Look::Box("Body", panel, {0.5f, 0.5f}, {0, 110}, {820, 160}), Look::FontSize::Small)
        .SetText("Win levels to move your car. Finish first to win the chest!");
    GameObject& close = Look::Box("CloseInfo", panel, {0.5f, 0}, {0, 100}, {360, 120});
    return Look::Button(close, "Got it", Palette::Button, Look::FontSize::Body);
}

// The view is a component of the dim, so showing or hiding the returned screen object covers the
// view and its cards together. The raw pointers in the result own nothing and hold only while the
// scene objects live.
JoinScreen Join(Engine::Transform& root) {
    JoinScreen screen;
    GameObject& dim = Dim("JoinScreen", root);
    GameObject& panel = Look::Box("Panel", dim.GetTransform(), {0.5f, 0.5f}, {0, 0}, {1000, 1600});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -90}, {600, 110}), Look::FontSize::Heading).SetText("Race");
    TimerView& timer = SharedViewsLook::Timer(panel, {0.5f, 1}, {0, -190});
    auto& view = dim.AddComponent<JoinScreenView>();
    view.m_timerView = Engine::Ref<TimerView>(&timer);
    // Rising k keeps the views, the chest buttons and the markers in one shared order, first card
    // at the top.
    for (int k = 0; k < Cards; ++k) view.m_joinStageViews.emplace_back(&Card(k, panel.GetTransform(), screen));
    // The fifth card ends at 1190 + 100 = 1290 below the top of a panel 1600 high, which leaves
    // 310. The tag reaches 245 + 45 = 290 from the bottom, so 20 stay free; another card would
    // need a taller panel or a smaller step.
    GameObject& tag = Look::Box("RepeatTag", panel.GetTransform(), {0.5f, 0}, {0, 245}, {560, 90}, false);
    Look::Shape(tag, Look::Shapes::RoundedBox(), Palette::Accent);
    Look::Label(Look::Box("Label", tag.GetTransform(), {0, 0.5f}, {170, 0}, {320, 80}), Look::FontSize::Small, Palette::TextDark).SetText("Every win");
    view.m_repeatTag = Engine::Ref<GameObject>(&tag);
    view.m_repeatTagRewardText = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("Amount", tag.GetTransform(), {1, 0.5f}, {-110, 0}, {200, 80}), Look::FontSize::Counter, Palette::TextDark));
    screen.play = &Look::Button(Look::Box("JoinPlayButton", panel.GetTransform(), {0.5f, 0}, {0, 130}, {420, 130}), "Start", Palette::Button,
                                Look::FontSize::Heading);
    screen.close = &Look::Button(Look::Box("CloseJoin", panel.GetTransform(), {1, 1}, {-90, -90}, {130, 110}), "X", Palette::ButtonSecondary,
                                 Look::FontSize::Heading);
    screen.screen = &dim;
    screen.view = &view;
    return screen;
}

// The rewards' icons are taken by value and moved into the tree, which keeps its share of them.
StartReward StartRewardOverlay(Engine::Transform& root, std::shared_ptr<RewardsIcons> icons) {
    GameObject& dim = Dim("StartRewardOverlay", root);
    GameObject& panel = Look::Box("Panel", dim.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 760});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -90}, {800, 110}), Look::FontSize::Heading).SetText("Start bonus");
    GameObject& logo = Look::Box("Logo", panel.GetTransform(), {0.5f, 1}, {0, -230}, {300, 120});
    auto& logoImage = Look::Shape(logo, Look::Shapes::RoundedBox(), Palette::ButtonSecondary);
    Engine::Transform& row = Row("StartRewards", panel.GetTransform(), {0, -20});
    auto& item = RewardItem<RaceRewardView>("RaceRewardView", panel.GetTransform());
    auto& close = Look::Button(Look::Box("Collect", panel.GetTransform(), {0.5f, 0}, {0, 110}, {380, 120}), "OK", Palette::Button,
                               Look::FontSize::Heading);
    // The tree's host is a child of root beside the dim, not under it, so the tree's object is not
    // hidden along with the overlay it has to show.
    GameObject& host = Engine::GameObject::Create("StartReward", &root);
    host.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    auto& tree = host.AddComponent<ShowRaceStartRewardTree>();
    tree.m_rewardOverlay = Engine::Ref<GameObject>(&dim);
    tree.m_rewardTemplate = Engine::Ref<RaceRewardView>(&item);
    tree.m_rewardsIcons = std::move(icons);
    tree.m_rewardsLayout = Engine::Ref<Engine::Transform>(&row);
    tree.m_closeButton = Engine::Ref<Engine::Button>(&close);
    tree.m_infoLogoImage = Engine::Ref<Engine::Image>(&logoImage);
    return {&dim, &tree};
}

// Adds to the overlay that SharedViewsLook::Chest builds, which is why the root is a game object
// here and not a transform.
StageReward StageRewardOverlay(Engine::GameObject& root, std::shared_ptr<RewardsIcons> icons) {
    ShowChestRewardBehaviorTree& chest = SharedViewsLook::Chest(root, std::move(icons));
    // The reference must be filled by the time Chest returns, and the overlay it names must carry
    // an Image, as the next step uses it without a test.
    Engine::GameObject& overlay = chest.m_rewardOverlay.Value();
    overlay.GetComponent<Engine::Image>()->SetRaycastTarget(true); // the track's buttons stay below it
    overlay.SetActive(false);
    Look::Label(Look::Box("Title", overlay.GetTransform(), {0.5f, 1}, {0, -300}, {900, 120}), Look::FontSize::Heading).SetText("You won!");
    auto& collect = Look::Button(Look::Box("CollectButton", overlay.GetTransform(), {0.5f, 0}, {0, 260}, {420, 130}), "Collect",
                                 Palette::Button, Look::FontSize::Heading);
    return {&chest, &collect};
}

// Hidden panel and tree host are siblings under root, as in StartRewardOverlay. The markers have
// the form of JoinScreen::chestMarkers and are moved into the tree, so a caller that still needs
// its list must pass a copy.
ShowRewardTooltipBehaviorTree& Tooltip(Engine::Transform& root, std::shared_ptr<RewardsIcons> icons,
                                       std::vector<Engine::Ref<Engine::Transform>> markers) {
    GameObject& tooltip = Look::Box("Tooltip", root, {0.5f, 0.5f}, {0, 0}, {520, 280}, false);
    Look::Panel(tooltip);
    Engine::Transform& row = Row("TooltipRewards", tooltip.GetTransform(), {0, 0});
    auto& item = RewardItem<TooltipRewardView>("TooltipRewardView", row);
    GameObject& host = Engine::GameObject::Create("RewardTooltip", &root);
    host.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    auto& tree = host.AddComponent<ShowRewardTooltipBehaviorTree>();
    tree.m_disableCache = true; // each chest shows its own reward
    tree.m_tooltip = Engine::Ref<GameObject>(&tooltip);
    tree.m_rewardsParent = Engine::Ref<Engine::Transform>(&row);
    tree.m_rewardTemplate = Engine::Ref<TooltipRewardView>(&item);
    tree.m_rewardsIcons = std::move(icons);
    tree.m_placePositions = std::move(markers);
    return tree;
}

} // namespace Client::Runtime::RaceSceneOverlays
