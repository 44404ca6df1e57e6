/*
 * Builds the restart popup's object tree in code and ties its views, trees and buttons together.
 * BuildView makes the part that the level and the settings popup share, Build adds the level's own
 * close and confirm trees, and Wire binds a pair of trees to the two buttons. The visible objects
 * hang under Content, which starts hidden, while the trees sit in a separate branch under the
 * root. The init tree later decides which of the overlapping rows is shown, so several objects are
 * created hidden at the same position.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopup.h"

#include <string>

#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerInfiniteLivesTimerBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/OnEnableRunner.h"

namespace Client::Runtime {

namespace {

using Engine::GameObject;

// Places a box relative to its parent's centre; boxes anchored to an edge call Look::Box directly.
GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size, bool active = true) {
    return Look::Box(name, parent, {0.5f, 0.5f}, position, size, active);
}

// A heart with a caption at its right ("-1", "Infinite").
GameObject& HeartWith(Engine::Transform& parent, const std::string& name, const std::string& caption, Engine::Vector2 position) {
    // Created hidden, as the init tree picks which heart belongs to the current lives. The heart
    // is anchored to the left edge and the caption to the right one.
    GameObject& object = Box(parent, name, position, {340, 110}, false);
    Look::IconShape(Look::Box("Heart", object.GetTransform(), {0, 0.5f}, {55, 0}, {100, 100}), Look::Icon::Life);
    Look::Label(Look::Box("Caption", object.GetTransform(), {1, 0.5f}, {-110, 0}, {220, 100}), Look::FontSize::Body).SetText(caption);
    return object;
}

} // namespace

// Leaves Confirm and Close unset and the buttons without an action, so a caller other than Build
// has to pass its own two trees to Wire.
RestartLevelPopup RestartLevelPopup::BuildView(Engine::Transform& parent) {
    RestartLevelPopup popup;
    GameObject& root = GameObject::Create<Engine::RectTransform>("RestartLevelPopup", &parent);
    Look::Fill(root);
    // The fields of this component are filled through the reference down to the end of the method;
    // popup.View and the trees' m_popupView refer to the same component.
    auto& view = root.AddComponent<RestartLevelPopupView>();
    popup.View = view;

    GameObject& content = GameObject::Create<Engine::RectTransform>("Content", &root.GetTransform());
    Look::Fill(content);
    // Hidden before anything is put under it, so the panel, the buttons and the runners below are
    // assembled while out of view.
    content.SetActive(false);
    Look::Shape(content, nullptr, {0, 0, 0, 0.6f}, true); // dims the board and takes its touches
    view.Content = content;

    GameObject& panel = Box(content.GetTransform(), "Panel", {0, 40}, {900, 1000});
    Look::Panel(panel);
    Engine::Transform& at = panel.GetTransform();
    view.Title = Look::Label(Box(at, "Title", {0, 400}, {820, 120}), Look::FontSize::Title);
    view.Title->SetText("Retry level");
    // WarningText and NoLivesText share one position and both start hidden; the init tree shows
    // the one that fits.
    view.WarningText = Look::Label(Box(at, "WarningText", {0, 250}, {820, 100}, false), Look::FontSize::Body);
    GameObject& noLives = Box(at, "NoLivesText", {0, 250}, {820, 100}, false);
    Look::Label(noLives, Look::FontSize::Body, Look::Palette::Bomb).SetText("No lives left");
    view.NoLivesText = noLives;

    // The heart panel and the streak strip below are both centred at y = 100, so only one may be
    // visible: the strip starts hidden, and the streak warning hides this panel.
    GameObject& hearts = Box(at, "HeartPanel", {0, 100}, {820, 130});
    view.HeartPanel = hearts;
    view.MinusLiveObject = HeartWith(hearts.GetTransform(), "MinusLiveObject", "-1", {0, 0});
    // Set left of centre to share the row with the countdown at x = 220, whereas the "-1" heart
    // stands alone in the middle.
    view.InfinityLivesObject = HeartWith(hearts.GetTransform(), "InfinityLivesObject", "Infinite", {-200, 0});
    GameObject& timer = Box(hearts.GetTransform(), "InfinityLivesTimer", {220, 0}, {300, 100}, false);
    auto& timerText = Look::Label(timer, Look::FontSize::Body, Look::Palette::Accent);
    view.InfinityLivesTimer = timer;
    // The countdown runs while the timer is shown.
    auto& countdown = timer.AddComponent<ShowPlayerInfiniteLivesTimerBehaviorTree>();
    // The countdown writes its text into the label of the very object whose enabling starts it.
    countdown.m_timerText = timerText;
    popup.Countdown = countdown;
    auto& countdownRunner = timer.AddComponent<BehaviorTree::Engine::OnEnableRunner>();
    // The runner holds a reference to the base tree type, hence the explicit conversion.
    countdownRunner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&countdown);
    countdownRunner.m_runInstruction = timer.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();

    // The streak strip: a row of items, each a lit dot over a dim one, and the chest at its end.
    GameObject& strip = Box(at, "StreakProgressLabelView", {0, 100}, {860, 130}, false);
    auto& stripView = strip.AddComponent<StreakProgressLabelView>();
    constexpr float Step = 66.0f;
    // Items start hidden and the init tree shows as many as the streak segment needs, so
    // StreakItems caps the strip at 10. With a step of 66, x runs from -360 at k = 0 to 234 at k =
    // 9; items 56 wide leave gaps of 10 and keep the right end free for the chest.
    for (int k = 0; k < StreakItems; ++k) {
        GameObject& item = Box(strip.GetTransform(), "Item" + std::to_string(k), {-360 + Step * static_cast<float>(k), 0}, {56, 56}, false);
        GameObject& inactive = Look::Box("Inactive", item.GetTransform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
        Look::Shape(inactive, Look::Shapes::Circle(), Look::Palette::TextDim);
        // Drawn over the dim dot at the same place and hidden until the item is lit.
        GameObject& active = Look::Box("Active", item.GetTransform(), {0.5f, 0.5f}, {0, 0}, {56, 56}, false);
        Look::Shape(active, Look::Shapes::Circle(), Look::Palette::Accent);
        auto& itemView = item.AddComponent<StreakProgressLabelItem>();
        itemView.m_active = active;
        itemView.m_inactive = inactive;
        // Pushed in order of k, so an item's index in the list is its place in the row, which the
        // init tree relies on when it lights those below the wins.
        stripView.m_streakProgressLabelItems.push_back(itemView);
    }
    GameObject& chest = Look::Box("Reward", strip.GetTransform(), {1, 0.5f}, {-50, 0}, {90, 90});
    // This plain box is what remains visible when the init tree has no chest icons.
    stripView.m_reward = Look::Shape(chest, Look::Shapes::RoundedBox(), Look::Palette::Wood);
    view.StreakProgressLabelView = stripView;

    // A child of the root and not of Content, so hiding the popup's content leaves the objects
    // that carry the trees active.
    GameObject& trees = GameObject::Create("RestartLevelPopupTrees", &root.GetTransform());
    view.AppearanceEffect = WaitChild(trees, "Appearance", 300.0f);
    auto& init = Child("Init", trees).AddComponent<InitRestartPopupBehaviorTree>();
    init.m_popupView = popup.View;
    popup.Init = init;
    auto& show = Child("Show", trees).AddComponent<ShowRestartLevelPopupBehaviorTree>();
    show.m_popupView = popup.View;
    // Copies the reference, so popup.Init has to be assigned before this line.
    show.m_initRestartPopupBehaviorTree = popup.Init;
    popup.Show = show;
    GameObject& confirmObject = Box(at, "ConfirmButton", {0, -160}, {600, 160});
    auto& confirmButton = Look::Button(confirmObject, "Retry", Look::Palette::Button, Look::FontSize::Heading);
    // Shifts the caption 60 to the left to make room for the heart at the button's right edge.
    confirmButton.GetComponentInChildren<Engine::TextLabel>(true)->GetTransform().SetLocalPosition({-60, 0, 0});
    popup.ConfirmButton = confirmButton;
    popup.Trees = trees;
    // Two levels of switching: the init tree shows or hides this holder, and the hearts tree
    // chooses between the "-1" and the infinity heart inside it.
    GameObject& heartOnButton = Look::Box("HeartOnButton", confirmObject.GetTransform(), {1, 0.5f}, {-90, 0}, {150, 120});
    view.HeartOnButton = heartOnButton;
    GameObject& minus = Look::Box("MinusLive", heartOnButton.GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 120});
    Look::IconShape(Look::Box("Heart", minus.GetTransform(), {0.5f, 0.5f}, {-25, 0}, {90, 90}), Look::Icon::Life);
    Look::Label(Look::Box("Minus", minus.GetTransform(), {0.5f, 0.5f}, {45, 0}, {70, 90}), Look::FontSize::Small).SetText("-1");
    GameObject& infinity = Look::Box("InfinityLives", heartOnButton.GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 120}, false);
    Look::IconShape(Look::Box("Heart", infinity.GetTransform(), {0.5f, 0.5f}, {0, 0}, {90, 90}), Look::Icon::Life);
    auto& hearts2 = Child("Hearts", trees).AddComponent<HeartRestartButtonBehaviorTree>();
    hearts2.m_minusLive = minus;
    hearts2.m_infinityLives = infinity;
    popup.Hearts = hearts2;
    // The hearts follow the lives each time the popup shows the button.
    auto& heartsRunner = confirmObject.AddComponent<BehaviorTree::Engine::OnEnableRunner>();
    heartsRunner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&hearts2);
    // Sits on the Hearts object in the trees' branch, outside Content, unlike the countdown's
    // instruction, which sits on the timer itself.
    heartsRunner.m_runInstruction = hearts2.GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();

    GameObject& closeObject = Box(at, "CloseButton", {0, -360}, {400, 120});
    popup.CloseButton = Look::Button(closeObject, "Close", Look::Palette::Tile, Look::FontSize::Heading);
    return popup;
}

// Dereferences both buttons, so it may be called only on a popup that BuildView has filled. Each
// tree is passed along with its own game object.
void RestartLevelPopup::Wire(BehaviorTree::Engine::ComponentBehaviorTree<>& confirm, BehaviorTree::Engine::ComponentBehaviorTree<>& close) {
    TreeButtons::RunOnClick(*ConfirmButton, confirm, confirm.GetGameObject());
    TreeButtons::RunOnClick(*CloseButton, close, close.GetGameObject());
}

// The confirm tree still lacks its restart tree and lives popup tree on return; they must be set
// before it is built, because its Build hands these references to its nodes.
RestartLevelPopup RestartLevelPopup::Build(Engine::Transform& parent) {
    RestartLevelPopup popup = BuildView(parent);
    GameObject& trees = *popup.Trees;
    auto& close = Child("Close", trees).AddComponent<HideRestartLevelPopupBehaviorTree>();
    close.m_popupView = popup.View;
    popup.Close = close;
    auto& confirm = Child("Confirm", trees).AddComponent<RestartLevelButtonHandlerBehaviorTree>();
    confirm.m_popupView = popup.View;
    popup.Confirm = confirm;
    popup.Wire(confirm, close);
    return popup;
}

} // namespace Client::Runtime
