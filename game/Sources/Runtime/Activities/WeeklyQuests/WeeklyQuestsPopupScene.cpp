/*
 * Builds the weekly quests popup in code: the panel with its chest bar and quest list, the layers
 * over it, and the behaviour trees that drive them. The views come first, because the trees are
 * then wired to them by reference. Trees that start one another get both the tree and a run
 * instruction, and several share the same instruction. Only the entry tree is made with
 * StartedTree; the others are reached from it, from a button or from a runner. Creation order also
 * matters on screen, since later siblings are drawn over earlier ones.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupScene.h"

#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/InitWeeklyQuestItemBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/ClaimWeeklyRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CloseWeeklyQuestsPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/InitWeeklyQuestsPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/InitWeeklyRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/QuestListLayout.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/ShowAllWeeklyQuestsCompletedTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestPopupInstaller.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestPopupTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsInfoBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyQuestProgressUpdateCommand.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyQuestsProgressBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/ShowWeeklyRewardProgressUpdateCommand.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/WeeklyQuestsRunners.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Tooltip/ShowWeeklyChestRewardTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Tooltip/WeeklyRewardTooltipRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/PressCover.h"
#include "game/Sources/Runtime/System/Look/RowLayout.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Core/EffectEntries.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime::WeeklyQuestsPopupScene {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;
using Instruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>;
using Tree = Engine::Ref<BTE::ComponentBehaviorTree<>>;

constexpr Vector2 PanelSize{1000, 1640};
constexpr float BarWidth = 760;
constexpr float RowHeight = 170;
// A row and its gap take 170 + 14 = 184 units. The list is made for six of them, 1104 high, and
// its centre lies 3 * 184 = 552 below its upper edge, which is 520 under the panel's top.
constexpr float RowSpacing = 14;
constexpr Vector2 RowSize{900, RowHeight};
constexpr Engine::Color OpenChest{0.88f, 0.66f, 0.34f, 1}; // never a button's colour

// A tree on its own object with its own run instruction; nothing starts it by itself.
template <typename T>
std::pair<T*, Instruction> Hosted(Engine::SceneBuildContext& context, const char* name) {
    // The caller gets the tree to fill in its fields, and the instruction to pass on to whatever
    // will run the tree. Both live on the same new object.
    GameObject& object = context.CreateGameObject(name);
    auto& instruction = object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    return {&object.AddComponent<T>(), Instruction(&instruction)};
}

// The effect component sits on host and may scale another object. It is only set up here, and z
// stays 1 throughout.
Effects::EffectRef Scale(GameObject& host, Engine::Transform& target, float from, float to, float seconds) {
    auto& scale = host.AddComponent<Effects::Tween::ScaleEffect>();
    scale.m_target = Engine::Ref<Engine::Transform>(&target);
    scale.SetFrom({from, from, 1});
    scale.SetTo({to, to, 1});
    scale.SetDuration(seconds);
    return Effects::EffectRef(&scale);
}

// The quest row template (inactive) under the list; `starTarget` is where its star flies.
WeeklyQuestItemView& RowTemplate(Engine::Transform& list, Engine::Transform& starTarget) {
    // The offset of half a height, 85 units, brings the row's upper edge level with the list's.
    GameObject& row = Look::Box("QuestItem", list, {0.5f, 1}, {0, -RowHeight / 2}, RowSize, false);
    auto& view = row.AddComponent<WeeklyQuestItemView>();
    view.m_backgroundImages.emplace_back(&Look::Panel(row));
    view.m_completedQuestColor = {0.20f, 0.38f, 0.26f, 0.96f};
    // Across the 900 wide row the icon takes 30 to 130, the description and the bar 140 to 700,
    // and the stars 765 to 875. Widening one of them means moving its neighbours.
    view.m_questIcon = Engine::Ref<Engine::Image>(&Look::Shape(Look::Box("QuestIcon", row.GetTransform(), {0, 0.5f}, {80, 0}, {100, 100}), nullptr, Palette::Accent));
    view.m_questDescription = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("QuestDescription", row.GetTransform(), {0, 1}, {420, -50}, {560, 70}), Look::FontSize::Small, Palette::Text,
                     Engine::TextAnchor::MiddleLeft));
    GameObject& bar = Look::Box("ProgressBar", row.GetTransform(), {0, 0}, {420, 50}, {560, 44});
    view.m_progressBar = Engine::Ref<Engine::Slider>(&Look::Bar(bar));
    view.m_progressText = Engine::Ref<Engine::TextLabel>(&Look::LabelOver(bar, "ProgressText", 32));
    GameObject& stars = Look::Box("StarsReward", row.GetTransform(), {1, 0.5f}, {-80, 0}, {110, 110});
    Look::Shape(stars, Look::Shapes::Star(), Palette::Accent);
    view.m_starsReward = Engine::Ref<GameObject>(&stars);
    view.m_starsText = Engine::Ref<Engine::TextLabel>(&Look::LabelOver(stars, "StarsText", 36, Palette::TextDark));
    // It has the same place as the stars and starts hidden; with both active they would overlap.
    GameObject& check = Look::Box("CompleteCheckbox", row.GetTransform(), {1, 0.5f}, {-80, 0}, {120, 70}, false);
    Look::Shape(check, Look::Shapes::RoundedBox(), Palette::Button);
    Look::LabelOver(check, "Text", 34).SetText("Done");
    view.m_completeCheckbox = Engine::Ref<GameObject>(&check);

    // The star flies from the row's stars to the chest bar's end, shown only on its way.
    GameObject& flyingStar = Look::Box("FlyingStar", row.GetTransform(), {1, 0.5f}, {-80, 0}, {70, 70}, false);
    Look::Shape(flyingStar, Look::Shapes::Star(), Palette::Accent);
    // The three effects are separate components on the row, not on the star, which is inactive
    // until the first of them has played.
    auto& on = row.AddComponent<Effects::ActivationEffect>();
    on.m_target = Engine::Ref<GameObject>(&flyingStar);
    auto& fly = row.AddComponent<Effects::Tween::MoveToTargetEffect>();
    fly.m_object = Engine::Ref<Engine::Transform>(&flyingStar.GetTransform());
    // The target lies outside the row, on the chest bar, so it must outlive the rows that fly to
    // it.
    fly.m_target = Engine::Ref<Engine::Transform>(&starTarget);
    fly.SetDuration(0.6f);
    auto& off = row.AddComponent<Effects::DeactivationEffect>();
    off.m_target = Engine::Ref<GameObject>(&flyingStar);
    auto& starFly = row.AddComponent<Effects::SequenceEffect>();
    // The list's order is the playing order: the star must be shown before it moves and hidden
    // only after it has arrived.
    starFly.m_effects = {Effects::EffectRef(&on), Effects::EffectRef(&fly), Effects::EffectRef(&off)};
    view.m_starFlyEffect = Effects::EffectRef(&starFly);

    // Moving a completed row: a short swell, then the slide (world units a second) while it
    // shrinks back.
    view.m_scaleUpEffect = Scale(row, row.GetTransform(), 1.0f, 1.06f, 0.15f);
    // No destination is set here. The view keeps this tween itself, beside the parallel effect
    // that contains it, so that the end position can be given before the slide is played.
    auto& move = row.AddComponent<Effects::Tween::MoveToPositionEffect>();
    move.m_target = Engine::Ref<Engine::Transform>(&row.GetTransform());
    move.SetIsLocal(false);
    move.m_isSpeedBased = true;
    // With m_isSpeedBased set this is a speed and not a time: at 1500 units a second, a slide of
    // 750 units takes half a second.
    move.SetDuration(1500.0f);
    view.m_moveToPositionEffect = Engine::Ref<Effects::Tween::TransformationTweenEffect>(&move);
    // Starts at 1.06, where the swell ended, or the row would jump in size. Unlike the swell it
    // gets no duration here, and the view keeps a reference to the tween itself so that one can be
    // set to suit the slide.
    auto& scaleDown = row.AddComponent<Effects::Tween::ScaleEffect>();
    scaleDown.m_target = Engine::Ref<Engine::Transform>(&row.GetTransform());
    scaleDown.SetFrom({1.06f, 1.06f, 1});
    scaleDown.SetTo({1, 1, 1});
    view.m_scaleDownEffect = Engine::Ref<Effects::Tween::BaseTweenEffect>(&scaleDown);
    auto& moveDown = row.AddComponent<Effects::ParallelEffect>();
    moveDown.m_effects = {Effects::EffectRef(&move), Effects::EffectRef(&scaleDown)};
    view.m_moveDownEffect = Effects::EffectRef(&moveDown);

    // The command and the view refer to each other: the view offers the command to its users, and
    // the command draws on the view.
    auto& progress = row.AddComponent<ShowWeeklyQuestProgressUpdateCommand>();
    progress.m_view = Engine::Ref<WeeklyQuestItemView>(&view);
    view.m_showProgressCommand = Engine::Ref<WeeklyQuestProgressCommand>(&progress);
    // A run instruction of the row's own, so that rows need not share one. No field here points to
    // it.
    row.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& init = row.AddComponent<InitWeeklyQuestItemBehaviorTree>();
    init.m_view = Engine::Ref<WeeklyQuestItemView>(&view);
    init.m_weeklyQuestsIcons = WeeklyQuestsIcons::BuiltIn();
    return view;
}

// Chest `index` on the bar (inactive until the list places it), a button.
WeeklyRewardItemView& ChestView(Engine::Transform& bar, int index, Engine::Button*& button) {
    GameObject& chest = Look::Box("Chest" + std::to_string(index), bar, {0.5f, 0.5f}, {0, 0}, {120, 110}, false);
    // Almost transparent but still drawn, this circle is what takes the presses for the whole
    // chest. The icons over it only show its state.
    Look::Shape(chest, Look::Shapes::Circle(), {0, 0, 0, 0.01f}, true);
    button = &chest.AddComponent<Engine::Button>();
    // The button's graphic is the nearly invisible circle, so a colour change on press would have
    // nothing to show.
    button->SetTransition(Engine::Selectable::Transition::None);
    auto& view = chest.AddComponent<WeeklyRewardItemView>();
    GameObject& locked = Look::Box("LockedChestIcon", chest.GetTransform(), {0.5f, 0.5f}, {0, 10}, {110, 84});
    Look::Shape(locked, Look::Shapes::RoundedBox(), Palette::Wood);
    Look::Shape(Look::Box("Lock", locked.GetTransform(), {0.5f, 0.5f}, {0, 0}, {24, 24}), Look::Shapes::Box(), Palette::Accent);
    // Same place and size as the locked icon, so swapping the two does not shift the chest. It
    // starts hidden, which makes a new chest look locked.
    GameObject& unlocked = Look::Box("UnlockedChestIcon", chest.GetTransform(), {0.5f, 0.5f}, {0, 10}, {110, 84}, false);
    Look::Shape(unlocked, Look::Shapes::RoundedBox(), OpenChest);
    GameObject& counter = Look::Box("StarsCounter", chest.GetTransform(), {0.5f, 0}, {0, -40}, {120, 50});
    view.m_starsNumber = Engine::Ref<Engine::TextLabel>(&Look::Label(counter, 34));
    view.m_lockedChestIcon = Engine::Ref<GameObject>(&locked);
    view.m_unlockedChestIcon = Engine::Ref<GameObject>(&unlocked);
    view.m_starsCounter = Engine::Ref<GameObject>(&counter);
    chest.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    chest.AddComponent<InitWeeklyRewardBehaviorTree>().m_view = Engine::Ref<WeeklyRewardItemView>(&view);
    return view;
}

// A chest's tooltip (inactive): a panel with its row of rewards and the row template.
WeeklyRewardTooltipView& Tooltip(Engine::Transform& parent, int index) {
    GameObject& tooltip = Look::Box("Tooltip" + std::to_string(index), parent, {0.5f, 0.5f}, {0, 0}, {520, 170}, false);
    Look::Panel(tooltip);
    auto& view = tooltip.AddComponent<WeeklyRewardTooltipView>();
    // Rewards are 150 wide with gaps of 16, so three take 3 * 150 + 2 * 16 = 482 of the 500 units;
    // a fourth would need 648.
    GameObject& rows = Look::Box("Rewards", tooltip.GetTransform(), {0.5f, 0.5f}, {0, 0}, {500, 150});
    rows.AddComponent<Look::RowLayout>().m_spacing = 16;
    // The template is a child of the same parent as the rows made from it, and stays inactive so
    // that it does not show as a reward itself.
    GameObject& row = Look::Box("RewardTemplate", rows.GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 150}, false);
    auto& reward = row.AddComponent<TooltipRewardView>();
    reward.m_icon = Engine::Ref<Engine::Image>(&Look::Shape(Look::Box("Icon", row.GetTransform(), {0.5f, 1}, {0, -45}, {80, 80}), nullptr, {1, 1, 1, 1}));
    reward.m_amount = Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Amount", row.GetTransform(), {0.5f, 0}, {0, 30}, {150, 56}), 36));
    view.m_rewardsParent = Engine::Ref<Engine::Transform>(&rows.GetTransform());
    view.m_rewardTemplate = Engine::Ref<TooltipRewardView>(&reward);
    return view;
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    // The popup's bindings are handed to the context before any tree is created, since the trees
    // get their unset fields from it.
    auto& installer = context.CreateGameObject("WeeklyQuestPopupInstaller").AddComponent<WeeklyQuestPopupInstaller>();
    context.AddInstaller(installer);

    GameObject& canvas = Look::Canvas("WeeklyQuestsPopupCanvas", nullptr, SortingOrder);
    // The dimmed cover fills the canvas and takes the presses meant for what lies behind the
    // popup. The panel and the layers over it are its children, apart from the chest overlay,
    // which is built on the canvas.
    Engine::Transform& root = Look::PressCover(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), {0, 0, 0, 0.6f}).GetTransform();
    GameObject& panel = Look::Box("PopupArea", root, {0.5f, 0.5f}, {0, 0}, PanelSize);
    Look::Panel(panel);
    auto& view = panel.AddComponent<WeeklyQuestsPopupView>();
    view.m_popupArea = panel.GetComponent<Engine::RectTransform>();
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -90}, {700, 110}), Look::FontSize::Heading).SetText(Title);
    // The caption spans -260 to -20 and is aligned right, the time spans 0 to 240 and is aligned
    // left, so the two read as one line with a gap of 20 between them.
    auto& timerLabel = Look::Label(Look::Box("TimerDescription", panel.GetTransform(), {0.5f, 1}, {-140, -185}, {240, 60}), Look::FontSize::Small,
                                   Palette::TextDim, Engine::TextAnchor::MiddleRight);
    timerLabel.SetText(WeeklyQuestsPopupNames::EndsInText);
    view.m_timerDescriptionText = Engine::Ref<Engine::TextLabel>(&timerLabel);
    view.m_timerText = Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Timer", panel.GetTransform(), {0.5f, 1}, {120, -185}, {240, 60}),
                                                                  Look::FontSize::Small, Palette::Accent, Engine::TextAnchor::MiddleLeft));

    // The chest bar, its chests above it and their star targets under them.
    GameObject& bar = Look::Box("WeeklyRewardsProgressBar", panel.GetTransform(), {0.5f, 1}, {0, -370}, {BarWidth, 40});
    view.m_weeklyRewardsProgressBar = Engine::Ref<Engine::Slider>(&Look::Bar(bar, Palette::Accent));
    // A tiny marker fixed to the right end of the bar. The quest rows' stars fly to it, so it has
    // to exist before the row template is built.
    GameObject& barEnd = Look::Box("BarEnd", bar.GetTransform(), {1, 0.5f}, {0, 0}, {4, 4});
    view.m_weeklyRewardProgressText = Engine::Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("WeeklyRewardProgressText", panel.GetTransform(), {0.5f, 1}, {0, -300}, {300, 56}), 38));
    std::vector<Engine::Ref<Engine::Button>> chestButtons;
    std::vector<Engine::Ref<WeeklyRewardTooltipView>> tooltips;
    std::vector<Engine::Ref<Engine::Transform>> places;
    // One pass fills the views, buttons and places together, so the same index means the same
    // chest in each list. The tooltips made further down keep that order too.
    for (int i = 0; i < Chests; ++i) {
        Engine::Button* button = nullptr;
        WeeklyRewardItemView& chest = ChestView(bar.GetTransform(), i, button);
        view.m_weeklyRewardViews.emplace_back(&chest);
        chestButtons.emplace_back(button);
        // The place is a child of its chest, 160 units under the chest's lower edge, so it follows
        // when the chest is moved along the bar.
        places.emplace_back(&Look::Box("TooltipPlace", chest.GetGameObject().GetTransform(), {0.5f, 0}, {0, -160}, {4, 4}).GetTransform());
    }

    // The list and its template.
    GameObject& list = Look::Box("QuestItems", panel.GetTransform(), {0.5f, 1}, {0, -520 - 3 * (RowHeight + RowSpacing)},
                                 {RowSize.x, 6 * (RowHeight + RowSpacing)});
    auto& layout = list.AddComponent<QuestListLayout>();
    // These must be the values the list was sized with, or the rows would no longer fill its
    // height evenly.
    layout.m_rowHeight = RowHeight;
    layout.m_spacing = RowSpacing;
    view.m_questItemsParent = Engine::Ref<Engine::Transform>(&list.GetTransform());
    // The template is put under the list itself, so anything that walks the list's children meets
    // it as well as the real rows.
    view.m_weeklyQuestItemViewTemplate = Engine::Ref<WeeklyQuestItemView>(&RowTemplate(list.GetTransform(), barEnd.GetTransform()));
    GameObject& allCompleted = Look::Box("AllCompleted", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 200}, false);
    Look::Label(allCompleted, Look::FontSize::Heading).SetText(AllCompletedText);
    view.m_allCompleted = Engine::Ref<GameObject>(&allCompleted);

    // The buttons are only drawn here. Their trees are added further down, because they need the
    // introduction panel and the chest overlay, which do not exist yet.
    GameObject& info = Look::Box("InfoButton", panel.GetTransform(), {0, 1}, {110, -90}, {110, 110});
    auto& infoButton = Look::Button(info, InfoText, Palette::ButtonSecondary, Look::FontSize::Heading);
    GameObject& close = Look::Box("CloseButton", panel.GetTransform(), {0.5f, 0}, {0, 110}, {420, 130});
    auto& closeButton = Look::Button(close, CloseText, Palette::Button, Look::FontSize::Heading);

    // Barely tinted: drawn, so a player's eye sees what takes the presses.
    GameObject& blocker = Look::PressCover(Look::Stretched("InputBlocker", root, {0, 0}, {1, 1}), {0, 0, 0, 0.01f});
    // Off until the progress tree, which gets it below, needs it. Made after the panel, it lies
    // over the popup's buttons and holds back their presses while active.
    blocker.SetActive(false);
    // The tooltips hang on the root and not on their chests, so that they are drawn over the panel
    // and the blocker. Their position therefore has to come from the places collected above.
    for (int i = 0; i < Chests; ++i) tooltips.emplace_back(&Tooltip(root, i));

    // The introduction, over the popup.
    GameObject& infoPanel = Look::PressCover(Look::Stretched("InfoPanel", root, {0, 0}, {1, 1}), {0, 0, 0, 0.55f});
    GameObject& infoBox = Look::Box("Panel", infoPanel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 700});
    Look::Panel(infoBox);
    Look::Label(Look::Box("Title", infoBox.GetTransform(), {0.5f, 1}, {0, -90}, {800, 110}), Look::FontSize::Heading).SetText(Title);
    Look::Label(Look::Box("Text", infoBox.GetTransform(), {0.5f, 0.5f}, {0, 30}, {800, 260}), Look::FontSize::Small).SetText(InfoBody);
    GameObject& gotIt = Look::Box("CloseInfoButton", infoBox.GetTransform(), {0.5f, 0}, {0, 110}, {420, 130});
    auto& gotItButton = Look::Button(gotIt, InfoCloseText, Palette::Button, Look::FontSize::Heading);
    // Hidden at first. The close tree, the trees that show and hide it, and the entry tree all
    // work on this one panel, so its active state is what they share.
    infoPanel.SetActive(false);

    // The chest overlay: modal, with its claim button.
    ShowChestRewardBehaviorTree& chestTree = SharedViewsLook::Chest(canvas, RewardsIcons::BuiltIn());
    // The overlay belongs to the chest tree, which must come back from SharedViewsLook with it
    // already set, since it is dereferenced here.
    GameObject& overlay = *chestTree.m_rewardOverlay;
    GameObject& overlayCover = Look::PressCover(Look::Stretched("Cover", overlay.GetTransform(), {0, 0}, {1, 1}), {0, 0, 0, 0.01f});
    // As the first sibling the cover lies behind the overlay's own content. Left last, it would be
    // drawn over the rewards and take their presses, while the popup underneath is blocked either
    // way.
    overlayCover.GetTransform().SetAsFirstSibling();
    // A child of the cover and not of the overlay, so it is drawn over the cover and can be
    // pressed, and it shows and hides together with the overlay.
    GameObject& claim = Look::Box("ClaimButton", overlayCover.GetTransform(), {0.5f, 0}, {0, 260}, {420, 130});
    auto& claimButton = Look::Button(claim, ClaimText, Palette::Button, Look::FontSize::Heading);
    overlay.SetActive(false);
    view.m_weeklyRewardClaimOverlay = Engine::Ref<GameObject>(&overlay);
    // The chest tree has this one instruction, and both the progress tree and the entry tree are
    // given it, so a chest is run in the same place whichever of them starts it.
    auto& chestInstruction = chestTree.GetGameObject().AddComponent<BTE::BehaviorTreeYieldInstruction>();

    auto& rewardProgress = panel.AddComponent<ShowWeeklyRewardProgressUpdateCommand>();
    rewardProgress.m_view = Engine::Ref<WeeklyQuestsPopupView>(&view);
    view.m_showWeeklyRewardProgressUpdateCommand = Engine::Ref<WeeklyRewardProgressCommand>(&rewardProgress);

    // The trees, each wired to its buttons.
    auto& closeTree = ButtonTree<CloseWeeklyQuestsPopupBehaviorTree>(close, closeButton);
    // Closing needs to know of both layers that can lie over the popup, the introduction and the
    // chest overlay.
    closeTree.m_infoPanel = Engine::Ref<GameObject>(&infoPanel);
    closeTree.m_rewardOverlay = Engine::Ref<GameObject>(&overlay);
    auto& showInfo = ButtonTree<ShowWeeklyQuestsInfoBehaviorTree>(info, infoButton);
    showInfo.m_infoPanel = Engine::Ref<GameObject>(&infoPanel);
    ButtonTree<HideWeeklyQuestsInfoBehaviorTree>(gotIt, gotItButton).m_infoPanel = Engine::Ref<GameObject>(&infoPanel);
    ButtonTree<ClaimWeeklyRewardBehaviorTree>(claim, claimButton).m_rewardOverlay = Engine::Ref<GameObject>(&overlay);

    // Only the tree is kept from the pair. The progress tree and the entry tree both receive it
    // without an instruction beside it.
    ShowAllWeeklyQuestsCompletedTree* allCompletedTree = Hosted<ShowAllWeeklyQuestsCompletedTree>(context, "ShowAllWeeklyQuestsCompleted").first;
    allCompletedTree->m_view = Engine::Ref<WeeklyQuestsPopupView>(&view);
    auto [timer, timerInstruction] = Hosted<WeeklyQuestPopupTimerBehaviorTree>(context, "WeeklyQuestPopupTimer");
    timer->m_view = Engine::Ref<WeeklyQuestsPopupView>(&view);
    timer->m_closeTree = Tree(&closeTree);
    // Closing by the timer gets an instruction on an object of its own, apart from the timer's, so
    // that the close tree can run without taking the place of the timer that started it.
    timer->m_closeRunInstruction = Instruction(&context.CreateGameObject("TimerClose").AddComponent<BTE::BehaviorTreeYieldInstruction>());
    auto [progress, progressInstruction] = Hosted<ShowWeeklyQuestsProgressBehaviorTree>(context, "ShowWeeklyQuestsProgress");
    progress->m_view = Engine::Ref<WeeklyQuestsPopupView>(&view);
    progress->m_inputBlocker = Engine::Ref<GameObject>(&blocker);
    progress->m_showChestRewardTree = Engine::Ref<BTE::ComponentBehaviorTree<ChestRewardData>>(&chestTree);
    progress->m_chestRunInstruction = Instruction(&chestInstruction);
    progress->m_showAllCompletedTree = Tree(allCompletedTree);
    // The runner and the entry tree are two ways to start the same progress tree, and both are
    // given the same instruction for it.
    auto& progressRunner = progress->GetGameObject().AddComponent<WeeklyQuestsProgressUpdatedRunner>();
    progressRunner.m_tree = Tree(progress);
    progressRunner.m_runInstruction = progressInstruction;
    // This object only carries the instruction with which the entry tree runs the info tree; the
    // tree itself stays on the info button.
    GameObject& infoHost = context.CreateGameObject("InfoIntroduction");

    GameObject& entryObject = context.CreateGameObject("InitWeeklyQuestsPopup");
    // Its fields are filled after this call returns, so the tree must not run before Build has
    // finished with them.
    auto& entry = StartedTree<InitWeeklyQuestsPopupBehaviorTree>(entryObject);
    entry.m_view = Engine::Ref<WeeklyQuestsPopupView>(&view);
    entry.m_infoPanel = Engine::Ref<GameObject>(&infoPanel);
    entry.m_timerTree = Tree(timer);
    entry.m_timerRunInstruction = timerInstruction;
    entry.m_showAllCompletedTree = Tree(allCompletedTree);
    entry.m_showInfoTree = Tree(&showInfo);
    entry.m_infoRunInstruction = Instruction(&infoHost.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    entry.m_showChestRewardTree = Engine::Ref<BTE::ComponentBehaviorTree<ChestRewardData>>(&chestTree);
    entry.m_chestRunInstruction = Instruction(&chestInstruction);
    entry.m_progressTree = Tree(progress);
    entry.m_progressRunInstruction = progressInstruction;

    GameObject& tooltipHost = context.CreateGameObject("WeeklyRewardTooltip");
    auto& tooltipTree = tooltipHost.AddComponent<ShowWeeklyChestRewardTooltipBehaviorTree>();
    // Copies of the lists, so they must be complete by now: a chest added to them later would not
    // reach the tooltip tree.
    tooltipTree.m_tooltips = tooltips;
    tooltipTree.m_placePositions = places;
    tooltipTree.m_rewardsIcons = RewardsIcons::BuiltIn();
    auto& tooltipRunner = tooltipHost.AddComponent<WeeklyRewardTooltipRunner>();
    tooltipRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<int>>(&tooltipTree);
    // The buttons are in the same order as the tooltips and places given to the tree, so one
    // number picks the button, tooltip and place of the same chest.
    tooltipRunner.m_chestButtons = chestButtons;
    tooltipRunner.m_stopOnRepeat = true;
    tooltipRunner.m_runInstruction = Instruction(&tooltipHost.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    // Done last because the tooltips are made well after the chests. The loop counts the views but
    // also indexes tooltips, which works because both lists hold Chests entries; a change to one
    // loop above must be made in the other.
    for (std::size_t i = 0; i < view.m_weeklyRewardViews.size(); ++i)
        view.m_weeklyRewardViews[i]->m_tooltip = Engine::Ref<GameObject>(&tooltips[i]->GetGameObject());
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(WeeklyQuestsPopupNames::Scene, Build); }

} // namespace Client::Runtime::WeeklyQuestsPopupScene
