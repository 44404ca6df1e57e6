/*
 * Builds the wheel popup in one pass: visuals first, then effects, then the behavior trees, wired
 * to those objects by hand through Ref fields. The started layout tree gets the section views,
 * message and bar to fill, and the progress runner runs it again on a change. A press on the spin
 * button runs the spin tree, which holds the claim tree, which in turn holds the command for the
 * reward popup. The layout and the spin share one icon table and the same button object. Objects
 * must exist before the lines that refer to them.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelScene.h"

#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Math/Quaternion.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/CloseWinnersWheelPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/InitWinnerWheelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/UpdateWinnerWheelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/WinnersWheelInstaller.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/ClaimWinnersWheelRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/CloseWinnersWheelRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/ShowWinnersWheelRewardCommand.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/SpinWinnersWheelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelRunners.h"
#include "game/Sources/Runtime/System/Input/PressOutsideUIAreaRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/PressCover.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::WinnersWheelScene {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;
using Instruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>;
using Tree = Engine::Ref<BTE::ComponentBehaviorTree<>>;

constexpr Vector2 PanelSize{1000, 1500};
constexpr float WheelSide = 720;
constexpr float CenterTickMs = 100;   // one centre tick of the wheel sound-and-light loop
constexpr float SpinSeconds = 1.5f;   // the linear turn, shorter than the ticks of four turns
constexpr float FinishSeconds = 0.6f; // the last turn

// Each call adds another WaitEffect to the host, so one object can carry many independent delays.
// The length is in milliseconds.
Effects::EffectRef Wait(GameObject& host, float milliseconds) {
    return Effects::EffectRef(&host.AddComponent<Effects::WaitEffect>().SetDuration(milliseconds));
}

// The built-in icons, and the wheel's own ids under the icon of what they pay.
std::shared_ptr<RewardsIcons> WheelIcons() {
    // A copy, so the aliases appended below stay out of the shared built-in table.
    auto icons = std::make_shared<RewardsIcons>(*RewardsIcons::BuiltIn());
    const std::pair<const char*, const char*> aliases[] = {
        {"coins_ww_low", "coins"},          {"coins_ww_medium", "coins"},        {"coins_ww_high", "coins"},
        {"powerup_low", "powerup_shuffle"}, {"powerup_medium", "powerup_hammer"}, {"powerup_high", "powerup_hand"},
    };
    // The target is looked up at the moment its alias is appended: "powerup_low" gets whatever
    // icon "powerup_shuffle" has. A target must therefore already be in the table.
    for (const auto& [id, shown] : aliases) icons->Icons.push_back({id, icons->Find(shown)});
    return icons;
}

// Section `index`: over the whole wheel (so it turns about the wheel's centre), its content at
// the wheel's top.
WinnersWheelRewardView& Section(Engine::Transform& wheel, int index) {
    GameObject& section = Look::Stretched("Section" + std::to_string(index), wheel, {0, 0}, {1, 1});
    auto& view = section.AddComponent<WinnersWheelRewardView>();
    // The content's centre lies 150 below the wheel's top edge, so 210 above the centre of the 720
    // wheel (360 - 150). Being 220 high, it starts 40 inside the edge.
    GameObject& content = Look::Box("Content", section.GetTransform(), {0.5f, 1}, {0, -150}, {200, 220});
    view.Icon = Engine::Ref<Engine::Image>(&Look::Shape(Look::Box("Icon", content.GetTransform(), {0.5f, 1}, {0, -60}, {110, 110}), nullptr, {1, 1, 1, 1}));
    view.Count = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("Count", content.GetTransform(), {0.5f, 0}, {0, 45}, {200, 70}), Look::FontSize::Small, Palette::TextDark));
    GameObject& special = Look::Box("Special", content.GetTransform(), {1, 1}, {-20, -20}, {50, 50}, false);
    Look::Shape(special, Look::Shapes::Star(), Palette::Accent);
    view.Special = Engine::Ref<GameObject>(&special);
    // Starts inactive, so a section without a reward shows no blank icon until something switches
    // its object on.
    section.SetActive(false);
    return view;
}

// What the show command needs of one reward kind: the object to display and the label for its
// amount.
struct RewardItem {
    Engine::Ref<GameObject> object;
    Engine::Ref<Engine::TextLabel> label;
};

// Builds one reward's picture and amount. Every item gets the same place in the panel, so two
// shown at once would cover each other. `name` only names the object; `iconOf` picks the picture,
// which lets the three coin items share one.
RewardItem Item(Engine::Transform& panel, const std::string& name, const std::string& iconOf) {
    GameObject& item = Look::Box(name, panel, {0.5f, 0.5f}, {0, 20}, {400, 300}, false);
    Look::IconShape(Look::Box("Icon", item.GetTransform(), {0.5f, 1}, {0, -90}, {170, 170}), Look::IconOfReward(iconOf));
    auto& label = Look::Label(Look::Box("Amount", item.GetTransform(), {0.5f, 0}, {0, 50}, {400, 90}), Look::FontSize::Heading);
    return {Engine::Ref<GameObject>(&item), Engine::Ref<Engine::TextLabel>(&label)};
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    GameObject& canvas = Look::Canvas("WinnersWheelCanvas", nullptr, SortingOrder);
    auto& installer = canvas.AddComponent<WinnersWheelInstaller>();
    // Registered while its counter field is still unset; the field is filled a few lines below,
    // before Build returns.
    context.AddInstaller(installer);
    // One table for the layout and the spin, so both trees find the same icon under an id.
    const auto icons = WheelIcons();

    Engine::Transform& root = Look::PressCover(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), {0, 0, 0, 0.6f}).GetTransform();
    // The counter hangs on the canvas itself, not on the panel, so the panel's CanvasGroup does
    // not reach it.
    installer.m_currencyCounterViewState = Engine::Ref<SoftCurrencyCounterViewState>(&SharedViewsLook::CoinsCounter(canvas, {0.5f, 1}, {0, -90}));
    GameObject& panel = Look::Box("PopupArea", root, {0.5f, 0.5f}, {0, -40}, PanelSize);
    Look::Panel(panel);
    // What the spin locks: the panel's controls (the reward popup's stays usable).
    auto& controls = panel.AddComponent<Engine::CanvasGroup>();
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -85}, {700, 110}), Look::FontSize::Heading).SetText(Title);

    // The wheel under its pointer.
    GameObject& wheel = Look::Box("Wheel", panel.GetTransform(), {0.5f, 1}, {0, -200 - WheelSide / 2}, {WheelSide, WheelSide});
    // The wheel's centre is 560 below the panel's top (200 + 720 / 2), so the wheel spans 200 to
    // 920 and stays clear of the message, which starts at 955.
    Look::Shape(wheel, Look::Shapes::Circle(), Palette::Wood);
    // 30 smaller than the wheel, which leaves a wooden rim 15 wide all round.
    GameObject& face = Look::Box("Face", wheel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {WheelSide - 30, WheelSide - 30});
    Look::Shape(face, Look::Shapes::Circle(), {0.98f, 0.93f, 0.80f, 1});
    std::vector<Engine::Ref<WinnersWheelRewardView>> views;
    // The sections are children of the wheel and turn with it. They are built unrotated, one over
    // another; the list keeps them in index order for the layout.
    for (int i = 0; i < SectionViews; ++i) views.emplace_back(&Section(wheel.GetTransform(), i));
    GameObject& pointer = Look::Box("Pointer", panel.GetTransform(), {0.5f, 1}, {0, -185}, {70, 70});
    // The pointer is a child of the panel, not of the wheel, so it stays still during a turn. It
    // is 70 high and centred at 185, so it spans 150 to 220 and reaches 20 into the wheel.
    Look::Shape(pointer, Look::Shapes::Triangle(), Palette::Accent);
    pointer.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 180));

    auto& message = Look::Label(Look::Box("Message", panel.GetTransform(), {0.5f, 1}, {0, -1000}, {920, 90}), Look::FontSize::Body);
    GameObject& bar = Look::Box("ProgressBar", panel.GetTransform(), {0.5f, 1}, {0, -1090}, {700, 56});
    auto& slider = Look::Bar(bar);
    auto& progressText = Look::LabelOver(bar, "ProgressText", 36);

    // The buttons are placed from the panel's bottom. In the 1500 high panel the spin button spans
    // 1220 to 1360 from the top and the close button 1380 to 1480, below the bar, which ends at
    // 1118.
    GameObject& spinObject = Look::Box("SpinButton", panel.GetTransform(), {0.5f, 0}, {0, 210}, {460, 140});
    auto& spinButton = Look::Button(spinObject, SpinText, Palette::Button, Look::FontSize::Heading);
    GameObject& closeObject = Look::Box("CloseButton", panel.GetTransform(), {0.5f, 0}, {0, 70}, {320, 100});
    auto& closeButton = Look::Button(closeObject, CloseText, Palette::ButtonSecondary, Look::FontSize::Small);

    // The reward popup, modal, with its collect button.
    GameObject& rewardPopup = Look::PressCover(Look::Stretched("RewardPopup", root, {0, 0}, {1, 1}), {0, 0, 0, 0.55f});
    // The popup hangs on the dim, beside the panel. Inside the panel it would fall under
    // `controls`, and its collect button would lock along with the rest.
    GameObject& rewardPanel = Look::Box("Panel", rewardPopup.GetTransform(), {0.5f, 0.5f}, {0, 0}, {800, 760});
    Look::Panel(rewardPanel);
    Look::Label(Look::Box("Title", rewardPanel.GetTransform(), {0.5f, 1}, {0, -90}, {700, 110}), Look::FontSize::Heading).SetText(RewardTitle);
    GameObject& collectObject = Look::Box("CollectButton", rewardPanel.GetTransform(), {0.5f, 0}, {0, 100}, {400, 130});
    auto& collectButton = Look::Button(collectObject, CollectText, Palette::Button, Look::FontSize::Heading);
    rewardPopup.SetActive(false);

    // Holds the effects apart from what they act on: an effect that deactivates the reward popup
    // should not sit on the popup and go inactive with it.
    GameObject& effects = context.CreateGameObject("WinnersWheelEffects");
    auto& show = canvas.AddComponent<ShowWinnersWheelRewardCommand>();
    show.m_popup = Engine::Ref<GameObject>(&rewardPopup);
    // The three coin items look alike but have their own objects and labels, because the command
    // has separate fields for each size.
    const RewardItem coinsLow = Item(rewardPanel.GetTransform(), "CoinsLow", "coins");
    const RewardItem coinsMedium = Item(rewardPanel.GetTransform(), "CoinsMedium", "coins");
    const RewardItem coinsHigh = Item(rewardPanel.GetTransform(), "CoinsHigh", "coins");
    const RewardItem shuffle = Item(rewardPanel.GetTransform(), "Shuffle", "powerup_shuffle");
    const RewardItem hammer = Item(rewardPanel.GetTransform(), "Hammer", "powerup_hammer");
    const RewardItem hand = Item(rewardPanel.GetTransform(), "Hand", "powerup_hand");
    const RewardItem lives = Item(rewardPanel.GetTransform(), "Lives", "infinite_life");
    // Keep each object paired with its own label; a mixed pair would write the amount into an item
    // that is not the one displayed.
    show.m_coinsLow = coinsLow.object, show.m_coinsLowText = coinsLow.label;
    show.m_coinsMedium = coinsMedium.object, show.m_coinsMediumText = coinsMedium.label;
    show.m_coinsHigh = coinsHigh.object, show.m_coinsHighText = coinsHigh.label;
    show.m_shuffle = shuffle.object, show.m_shuffleText = shuffle.label;
    show.m_hammer = hammer.object, show.m_hammerText = hammer.label;
    show.m_hand = hand.object, show.m_handText = hand.label;
    show.m_lives = lives.object, show.m_livesText = lives.label;
    // Plain delays: they give the command's steps their length, half a second for a reward and 200
    // ms for the popup, but move nothing on screen.
    show.m_addCoinsEffect = Wait(effects, 500);
    show.m_addLivesEffect = Wait(effects, 500);
    show.m_hammerEffect = Wait(effects, 500);
    show.m_shuffleEffect = Wait(effects, 500);
    show.m_handEffect = Wait(effects, 500);
    show.m_showPopupEffect = Wait(effects, 200);
    // One deactivation effect serves both the show command and the collect button's tree, so both
    // hide the popup the same way.
    auto& hide = effects.AddComponent<Effects::DeactivationEffect>();
    hide.m_target = Engine::Ref<GameObject>(&rewardPopup);
    show.m_hidePopupEffect = Effects::EffectRef(&hide);
    ButtonTree<CloseWinnersWheelRewardBehaviorTree>(collectObject, collectButton).m_hidePopupEffect = Effects::EffectRef(&hide);

    // The layout, at the opening and at every progress change.
    GameObject& layoutHost = context.CreateGameObject("UpdateWinnerWheel");
    auto& layout = StartedTree<UpdateWinnerWheelBehaviorTree>(layoutHost);
    layout.m_disableCache = true; // each run shows the tier and progress of its moment
    layout.m_rewardsIcons = icons;
    // Handed over in index order, so entry 0 is "Section0"; the vector is copied, but its refs
    // point at the same views.
    layout.m_rewardViews = views;
    layout.m_text = Engine::Ref<Engine::TextLabel>(&message);
    layout.m_activeButton = Engine::Ref<GameObject>(&spinObject);
    layout.m_progress = Engine::Ref<Engine::Slider>(&slider);
    layout.m_progressText = Engine::Ref<Engine::TextLabel>(&progressText);
    layout.m_buttonActivationEffect = Wait(effects, 200);
    auto& relayout = layoutHost.AddComponent<WinnersWheelProgressChangedRunner>();
    relayout.m_tree = Tree(&layout);
    // Takes the instruction already on this object instead of adding a second one, so the first
    // run and the later ones share it. The dereference relies on StartedTree having put it there.
    relayout.m_runInstruction = Instruction(&*layoutHost.GetComponent<BTE::BehaviorTreeYieldInstruction>());
    relayout.m_stopOnRepeat = true;
    StartedTree<InitWinnerWheelBehaviorTree>(context.CreateGameObject("InitWinnerWheel"));

    // The close, from its button and from a press outside the panel.
    auto& close = ButtonTree<CloseWinnersWheelPopupBehaviorTree>(closeObject, closeButton);
    auto& outside = canvas.AddComponent<PressOutsideUIAreaRunner>();
    outside.m_parentCanvas = canvas.GetComponent<Engine::Canvas>();
    // The panel's rectangle is the one area listed, so the dimmed screen around it counts as
    // outside.
    outside.m_targetUIAreas = {panel.GetComponent<Engine::RectTransform>()};
    // The same tree as the close button's, so both ways out run the same steps; only the run
    // instruction is separate, on an object of its own.
    outside.m_tree = Tree(&close);
    outside.m_runInstruction = Instruction(&context.CreateGameObject("OutsideClose").AddComponent<BTE::BehaviorTreeYieldInstruction>());

    // The spin.
    auto& claim = context.CreateGameObject("ClaimWinnersWheelReward").AddComponent<ClaimWinnersWheelRewardBehaviorTree>();
    // The claim tree gets no runner and no start here. The spin holds it and is what can run it,
    // with the reward config as its argument.
    claim.m_showRewardCommand = Engine::Ref<ShowWinnersWheelRewardCommand>(&show);
    // On its own object: the spin hides its button while it runs.
    GameObject& spinHost = context.CreateGameObject("SpinWinnersWheel");
    auto& spin = spinHost.AddComponent<SpinWinnersWheelBehaviorTree>();
    auto& spinRunner = spinHost.AddComponent<BTE::ButtonRunner>();
    spinRunner.m_button = Engine::Ref<Engine::Button>(&spinButton);
    spinRunner.m_tree = Tree(&spin);
    spinRunner.m_runInstruction = Instruction(&spinHost.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    spin.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&controls);
    // The CanvasGroup covers just what is under the panel. Presses outside arrive through this
    // runner, so the spin is given both.
    spin.m_runner = Engine::Ref<PressOutsideUIAreaRunner>(&outside);
    spin.m_wheel = Engine::Ref<Engine::Transform>(&wheel.GetTransform());
    spin.m_spinDuration = SpinSeconds;
    spin.m_spinCount = 4;
    spin.m_rewardsIcons = icons;
    // A minute, far beyond the 1.5 s turn and the 0.6 s finish, so the loop does not run out by
    // itself during them.
    spin.m_loopEffect = Wait(effects, 60000);
    spin.m_winffect = Wait(effects, 300);
    spin.m_startRotations = {Wait(effects, 200)};
    spin.m_centerRotations = {Wait(effects, CenterTickMs)};
    // Unlike the waits around it, this effect really turns the wheel, on the same transform as
    // m_wheel.
    auto& finish = effects.AddComponent<Effects::Tween::RotationEffect>();
    finish.m_target = Engine::Ref<Engine::Transform>(&wheel.GetTransform());
    finish.SetRotateMode(Engine::RotateMode::Beyond360);
    // In seconds here, while Wait takes milliseconds.
    finish.SetDuration(FinishSeconds);
    // One effect goes into both lists: here under its own type, with the rotation settings in
    // reach, and below as a plain effect. Replace it in both or the two lists part ways.
    spin.m_finishReelRotations = {Engine::Ref<Effects::Tween::RotationEffect>(&finish)};
    spin.m_finishRotations = {Effects::EffectRef(&finish)};
    spin.m_claimWinnersWheelRewardBehaviorTree = Engine::Ref<BTE::ComponentBehaviorTree<WinnersWheelRewardConfig>>(&claim);
    // One win effect per section view, so an index valid for the views is valid here too; the loop
    // follows SectionViews if that count changes.
    for (int i = 0; i < SectionViews; ++i) spin.m_winEffects.push_back(Wait(effects, 300));
    spin.m_endWinEffects = {Wait(effects, 200)};
    spin.m_activeButton = Engine::Ref<GameObject>(&spinObject);
    // The message's whole object, where the layout's m_text takes the label component: this one
    // can be switched on and off, that one written to.
    spin.m_text = Engine::Ref<GameObject>(&message.GetGameObject());
    spin.m_buttonPressEffect = Wait(effects, 100);
}

// Ties the scene's name to Build and creates no objects itself; Build needs a context, which comes
// with the building of the scene.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Scene, Build); }

} // namespace Client::Runtime::WinnersWheelScene
