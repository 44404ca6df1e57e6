/*
 * Assembles the lobby's streak button: first the visible parts under a content object, then the
 * trees that drive them under a sibling object. Build hands each tree references to the widgets it
 * changes, and several trees share the same widget, such as the bar's fill and the counter.
 * Runners start the trees with the scene or on a change of the streak. The returned Parts give the
 * lobby access to the trees and to the button object.
 */
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButton.h"

#include <string>

#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/OpenStreakPopupButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakProgressChangeRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::StreakLobbyButton {

namespace {

using Engine::GameObject;
namespace BTE = BehaviorTree::Engine;

constexpr float SmallText = 28;
// The unit is in the name because SetDuration takes milliseconds on the wait effects but seconds
// on the fill and counter effects.
constexpr float PreparationMs = 300;
constexpr float BalloonMs = 250;
constexpr float LevelUpMoveMs = 500;
constexpr float CounterSeconds = 0.5f;
constexpr float FillSeconds = 0.5f;

// The lobby's entry runs the progress tree through this, so it holds no engine object.
class EntryProgress final : public IStreakLobbyButtonProgressBehaviorTree {
public:
    explicit EntryProgress(Engine::Ref<StreakLobbyButtonProgressBehaviorTree> tree) : m_tree(std::move(tree)) {}
    // The reference is tested at each call, so a caller that still holds this object after the
    // tree is gone gets a node that does nothing.
    BehaviorTree::NodePtr Execute() override { return m_tree ? m_tree->Execute() : TreeNodes::Action([] {}); }

private:
    Engine::Ref<StreakLobbyButtonProgressBehaviorTree> m_tree;
};

// Adds a new effect at every call, so one host can carry several independent waits. The host owns
// the effect; the reference is for wiring it up.
Effects::WaitEffect& Wait(GameObject& host, float milliseconds) {
    auto& effect = host.AddComponent<Effects::WaitEffect>();
    effect.SetDuration(milliseconds);
    return effect;
}

// Started with the scene, run again at every change of the streak, a run going stopped.
void RunAtStartAndOnChange(GameObject& host, BTE::ComponentBehaviorTree<>& tree) {
    // Both runners below get the same tree and the same instruction, rather than an instruction
    // each.
    auto& instruction = host.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& atStart = host.AddComponent<BTE::StartRunner>();
    atStart.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    atStart.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    atStart.m_stopOnRepeat = true;
    auto& onChange = host.AddComponent<StreakProgressChangeRunner>();
    onChange.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    onChange.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    onChange.m_stopOnRepeat = true;
}

} // namespace

// Everything made here belongs to the scene under `parent`; Parts holds references to it, apart
// from the entry's wrapper, which it shares.
Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size) {
    Parts parts;
    GameObject& object = Look::Box(name, parent, anchor, {0, 0}, size);
    parts.button = &object;
    // The visuals sit one level below the button object, so the content can be hidden while the
    // object itself stays active.
    GameObject& content = Look::Stretched("Content", object.GetTransform(), {0, 0}, {1, 1});
    auto& button = Look::Button(content, Text, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    // The title at the top, the bar under it, the panels along the bottom.
    for (int i = 0; i < content.GetTransform().ChildCount(); ++i) {
        // Look::Button returns the button, not its label's object, so the title is found by name.
        // The search comes before the icons, bar and panels are added, so it sees just what is
        // there so far. The new anchors put the title in the band from 58% to 98% of the height.
        GameObject& child = content.GetTransform().GetChild(i).GetGameObject();
        if (child.Name() != "Text") continue;
        if (auto rect = child.GetComponent<Engine::RectTransform>()) {
            rect->SetAnchorMin({0, 0.58f});
            rect->SetAnchorMax({1, 0.98f});
        }
    }
    Engine::Transform& at = content.GetTransform();

    // All three icons take the same spot left of the bar and start hidden; the button tree
    // receives them below.
    const auto icon = [&at](const char* iconName, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
        GameObject& made = Look::Stretched(iconName, at, {0.04f, 0.32f}, {0.24f, 0.56f});
        Look::Shape(made, std::move(sprite), color);
        made.SetActive(false);
        return Engine::Ref<GameObject>(&made);
    };
    const Engine::Ref<GameObject> regular = icon("RegularIcon", Look::Shapes::Star(), Look::Palette::Accent);
    const Engine::Ref<GameObject> notJoined = icon("NotJoinIcon", Look::Shapes::Circle(), Look::Palette::TextDim);
    const Engine::Ref<GameObject> reward = icon("RewardIcon", Look::Shapes::RoundedBox(), Look::Palette::Coin);

    GameObject& bar = Look::Stretched("Bar", at, {0.27f, 0.33f}, {0.96f, 0.55f});
    Look::Shape(bar, Look::Shapes::Box(), Look::Palette::Bar);
    GameObject& fillObject = Look::Stretched("Fill", bar.GetTransform(), {0, 0}, {1, 1});
    auto& fill = Look::Shape(fillObject, Look::Shapes::Box(), Look::Palette::BarFill);
    // The fill amount has an effect only on an image of the Filled type. The bar starts empty and
    // grows along its width.
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    auto& counter = Look::LabelOver(bar, "Counter", SmallText);
    // The anchors go below 0 and above 1 on purpose: the text reaches past the content's left and
    // top edges, clear of the bar.
    auto& levelUp = Look::Label(Look::Stretched("LevelUpText", at, {-0.15f, 0.9f}, {0.35f, 1.25f}), SmallText, Look::Palette::Accent);

    // The three panels share one strip along the bottom, so those that are active together overlap
    // there.
    GameObject& endedPanel = Look::Stretched("EndedPanel", at, {0, 0.02f}, {1, 0.3f});
    Look::Label(endedPanel, SmallText, Look::Palette::TextDim).SetText(EndedText);
    GameObject& joinPanel = Look::Stretched("JoinPanel", at, {0, 0.02f}, {1, 0.3f});
    Look::Label(joinPanel, SmallText, Look::Palette::Accent).SetText(JoinText);
    GameObject& timerPanel = Look::Stretched("TimerPanel", at, {0, 0.02f}, {1, 0.3f});
    auto& timerText = Look::Label(timerPanel, SmallText, Look::Palette::Text);
    // Hidden until the timer tree first finds a streak; without one it returns early and none of
    // them appears.
    for (GameObject* panel : {&endedPanel, &joinPanel, &timerPanel}) panel->SetActive(false);

    Engine::TextLabel& badgeText = Look::CountBadge(content, "Notification");
    // CountBadge returns the number's label, while the badge as a whole is that label's parent.
    // Hiding the parent takes the background away with the number.
    GameObject& badge = badgeText.GetGameObject().GetTransform().Parent()->GetGameObject();
    badge.SetActive(false);

    // A child of the button object and not of the content, so hiding the content doesn't
    // deactivate the objects the trees run on.
    GameObject& trees = Child("StreakButtonTrees", object);
    auto& tree = Child("ButtonTree", trees).AddComponent<StreakLobbyButtonBehaviorTree>();
    tree.m_content = Engine::Ref<GameObject>(&content);
    tree.m_regularIcon = regular;
    tree.m_notJoinIcon = notJoined;
    tree.m_rewardIcon = reward;
    tree.m_button = Engine::Ref<Engine::Selectable>(&button);
    // The same fill image and counter label go to the progress tree below, so a change to how one
    // tree writes them must take the other into account.
    tree.m_progress = Engine::Ref<Engine::Image>(&fill);
    tree.m_levelText = Engine::Ref<Engine::TextLabel>(&counter);
    RunAtStartAndOnChange(tree.GetGameObject(), tree);
    parts.tree = Engine::Ref<StreakLobbyButtonBehaviorTree>(&tree);

    GameObject& progressHost = Child("ProgressTree", trees);
    auto& progress = progressHost.AddComponent<StreakLobbyButtonProgressBehaviorTree>();
    auto& fillEffect = progressHost.AddComponent<Effects::ImageFilledEffect>();
    // The effect animates the very image the progress tree also holds as m_progress, and the
    // counter effect likewise shares its label with m_counterText.
    fillEffect.m_image = Engine::Ref<Engine::Image>(&fill);
    fillEffect.SetDuration(FillSeconds);
    auto& counterEffect = progressHost.AddComponent<Effects::Tween::TextCounterEffect>();
    counterEffect.SetTarget(Engine::Ref<Engine::TextLabel>(&counter)).SetDuration(CounterSeconds);
    progress.m_fillEffect = Engine::Ref<Effects::ImageFilledEffect>(&fillEffect);
    progress.m_textCounterEffect = Engine::Ref<Effects::Tween::TextCounterEffect>(&counterEffect);
    progress.m_preparationEffect = Engine::Ref<Effects::Effect<>>(&Wait(progressHost, PreparationMs));
    // One separate wait of 250 ms for each of the three balloons; the tree is given as many
    // effects as `Balloons` says.
    for (int i = 0; i < Balloons; ++i) progress.m_addBalloonEffects.emplace_back(&Wait(progressHost, BalloonMs));
    progress.m_levelUpTextMove = Engine::Ref<Effects::Effect<>>(&Wait(progressHost, LevelUpMoveMs));
    progress.m_levelUpText = Engine::Ref<Engine::TextLabel>(&levelUp);
    progress.m_counterText = Engine::Ref<Engine::TextLabel>(&counter);
    progress.m_progress = Engine::Ref<Engine::Image>(&fill);
    // The lobby's entry runs it after a level; a change of the streak runs it again.
    auto& progressInstruction = progressHost.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    // Wired by hand, since RunAtStartAndOnChange would also add a StartRunner and play the
    // progress as soon as the scene starts.
    auto& onChange = progressHost.AddComponent<StreakProgressChangeRunner>();
    onChange.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&progress);
    onChange.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&progressInstruction);
    onChange.m_stopOnRepeat = true;
    parts.progress = Engine::Ref<StreakLobbyButtonProgressBehaviorTree>(&progress);
    // Wraps the reference, so the lobby can keep this pointer longer than the button lives.
    parts.entryProgress = std::make_shared<EntryProgress>(parts.progress);

    auto& notification = StartedTree<StreakLobbyButtonNotificationBehaviorTree>(Child("NotificationTree", trees));
    // The tree gets the badge's object and its label separately: one to show or hide, the other to
    // write the number.
    notification.m_notificationObject = Engine::Ref<GameObject>(&badge);
    notification.m_notificationText = Engine::Ref<Engine::TextLabel>(&badgeText);
    parts.notification = Engine::Ref<StreakLobbyButtonNotificationBehaviorTree>(&notification);

    // The profile isn't set here, so the tree resolves it from the container when injected.
    auto& timer = StartedTree<StreakButtonTimerBehaviorTree>(Child("TimerTree", trees));
    timer.m_timerText = Engine::Ref<Engine::TextLabel>(&timerText);
    timer.m_endedPanel = Engine::Ref<GameObject>(&endedPanel);
    timer.m_joinPanel = Engine::Ref<GameObject>(&joinPanel);
    timer.m_timerPanel = Engine::Ref<GameObject>(&timerPanel);
    parts.timer = Engine::Ref<StreakButtonTimerBehaviorTree>(&timer);

    // The press tree goes on the button object, while the button it listens to sits on the
    // content.
    ButtonTree<OpenStreakPopupButtonBehaviorTree>(object, button);
    return parts;
}

} // namespace Client::Runtime::StreakLobbyButton
