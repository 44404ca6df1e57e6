/*
 * Builds the bar's objects in code and wires them to behaviour trees. The visible pieces sit under
 * a canvas, while a separate bar object carries the trees and runners that concern the bar as a
 * whole. A runner pairs one tree with one run instruction and starts the tree at its trigger: the
 * start, a press or a state change. Build makes the tabs first, because the Leaderboard pieces are
 * hung on the view that AddTab returns, and then attaches the progress tree that
 * AddLeaderboardPieces hands back to a runner of its own.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationScene.h"

#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Math/Quaternion.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyLayout.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/HideLobbyNavigationUiBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonLocationTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonProgressBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonRewardTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonUnlockBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/SelectedLobbyNavigationChanged.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/ShowLobbyNavigationEffectsRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

namespace Client::Runtime::LobbyNavigationScene {

namespace {

namespace BTE = BehaviorTree::Engine;

// Adds a new yield instruction at each call, so runners on the same object, such as the two that
// share a tab's look tree, do not share an instruction.
Engine::Ref<BTE::BehaviorTreeRunInstruction> Instruction(Engine::GameObject& object) {
    return Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

// The effect component and the group it fades may sit on different objects: Build puts the fade on
// the bar while the group belongs to the panel. The duration of 0.2 seconds is a default that
// callers may replace through the returned reference.
Effects::Tween::CanvasGroupFadeEffect& AddFade(Engine::GameObject& object, Engine::CanvasGroup& group, float from, float to) {
    auto& fade = object.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    fade.m_from = from;
    fade.m_to = to;
    fade.SetDuration(0.2f);
    return fade;
}

// One tab button at `x` of the bar: the button with its label, under the label the dim cover
// of the other tabs ("Inactive") and the selected tab's accent strip ("Active"); its look
// tree started once and run again at every tab change; its press handler on the button.
LobbyNavigationButtonView& AddTab(Engine::Transform& panel, const std::string& name, const std::string& text, LobbyNavigation tab, float x) {
    Engine::GameObject& object = Look::Box(name, panel, {x, 0.5f}, {0, 0}, {330, 150});
    auto& button = Look::Button(object, text, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    Engine::GameObject& inactive = Look::Stretched("Inactive", object.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(inactive, Look::Shapes::RoundedBox(), {0, 0, 0, 0.45f});
    Engine::GameObject& active = Look::Stretched("Active", object.GetTransform(), {0.1f, 0.06f}, {0.9f, 0.16f});
    Look::Shape(active, Look::Shapes::RoundedBox(), Look::Palette::Accent);
    // Both under the label, which stays the topmost piece of the button.
    inactive.GetTransform().SetSiblingIndex(0);
    // After the two calls the order is cover, strip, then the label, so the strip is drawn over
    // the cover.
    active.GetTransform().SetSiblingIndex(1);
    // The strip starts hidden and the cover stays shown, so a new tab has the unselected look
    // until its look tree has run.
    active.SetActive(false);

    auto& view = object.AddComponent<LobbyNavigationButtonView>();
    view.m_active = active;
    view.m_inactive = inactive;
    view.m_selectButton = button;
    view.m_lobbyNavigation = tab;

    auto& look = object.AddComponent<LobbyNavigationButtonBehaviorTree>();
    auto& lookStart = object.AddComponent<BTE::StartRunner>();
    lookStart.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&look);
    lookStart.m_runInstruction = Instruction(object);
    look.m_view = view;
    auto& lookRunner = object.AddComponent<SelectedLobbyNavigationChanged>();
    // The same tree as the start runner's: the first run sets the look once, and later runs follow
    // the tab changes.
    lookRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&look);
    lookRunner.m_runInstruction = Instruction(object);

    auto& handler = object.AddComponent<LobbyNavigationButtonHandlerBehaviorTree>();
    handler.m_view = view;
    auto& pressRunner = object.AddComponent<BTE::ButtonRunner>();
    pressRunner.m_button = button;
    pressRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&handler);
    pressRunner.m_runInstruction = Instruction(object);
    return view;
}

// A fade of a piece's own canvas group (alpha `from` at start).
Engine::Ref<Effects::Effect<>> FadeOf(Engine::GameObject& object, float from, float to, float seconds) {
    // Reuses a group the object already has, so that several fades of one piece work on the same
    // alpha. Callers rely on the group being there afterwards and fetch it to add a second fade.
    auto& group = object.GetComponent<Engine::CanvasGroup>() ? *object.GetComponent<Engine::CanvasGroup>() : object.AddComponent<Engine::CanvasGroup>();
    // The alpha is applied at once and does not wait for the effect to play: a piece with `from` 0
    // is invisible from the time it is built.
    group.SetAlpha(from);
    // An invisible piece would otherwise still catch the presses meant for the tab under it.
    group.SetBlocksRaycasts(false);
    auto& fade = AddFade(object, group, from, to);
    fade.SetDuration(seconds);
    return Engine::Ref<Effects::Effect<>>(&fade);
}

// A tooltip of the Leaderboard tab: a panel with its rich-text label, hidden. It lies on the
// bar's canvas at the screen's right, inside its edge, just above the lobby's Play button, so
// that it covers no control of the lobby whatever the screen's shape.
Engine::TextLabel& AddTooltip(Engine::Transform& panel, const std::string& name) {
    // The panel must have a parent, which is dereferenced unchecked; Build creates the panel
    // directly under the canvas.
    Engine::Transform& canvas = *panel.Parent();
    const float bottom = LobbyLayout::PlayButtonMax.y + 0.005f;
    Engine::GameObject& tooltip = Look::Stretched(name, canvas, {0.4f, bottom}, {0.98f, bottom});
    auto& rect = dynamic_cast<Engine::RectTransform&>(tooltip.GetTransform());
    // Both anchors have the same y, so they give the panel no height: that comes from the size
    // delta of 120, and the pivot at y 0 makes it grow upward from `bottom`. The width follows the
    // anchors, from 0.4 to 0.98, which is 58 percent of the canvas.
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 120});
    tooltip.SetActive(false);
    Look::Panel(tooltip);
    auto& label = Look::LabelOver(tooltip, "Text", Look::FontSize::Small);
    label.SetRichTextEnabled(true);
    // Callers get the label and reach the tooltip object as its parent, so the label has to stay a
    // direct child of the tooltip.
    return label;
}

// The Leaderboard tab's own pieces: the lock with the unlock level (pressed, its tooltip), the
// place (medals 1-3 or the number) with its movement arrows and band tooltip, and the trophies
// that fly at the entry; their trees, the trophy progress run by the entry's navigation effects.
BTE::ComponentBehaviorTree<>& AddLeaderboardPieces(LobbyNavigationButtonView& tab, Engine::Transform& panel, Engine::GameObject& bar) {
    // The visible pieces go under the tab's object, while the place, progress and reward trees go
    // on the bar. The unlock tree sits on the tab itself and the lock's tooltip tree on the lock.
    Engine::GameObject& object = tab.GetGameObject();
    // The lock is stretched over the whole tab and has a button of its own, so a press on it while
    // it is shown runs the tooltip tree below and not the tab's selection.
    Engine::GameObject& locked = Look::Stretched(LockedName, object.GetTransform(), {0, 0}, {1, 1});
    auto& lockedButton = Look::Button(locked, "", Look::Palette::Tile, Look::FontSize::Small);
    locked.SetActive(false);
    auto& unlock = object.AddComponent<LeaderboardNavigationButtonUnlockBehaviorTree>();
    unlock.m_lockedIcon = locked;
    unlock.m_view = tab;
    // The lock has just been made inactive, so the search is told to include inactive objects. The
    // label it finds is the one of the lock's button, created with an empty text above.
    unlock.m_unlockLevelText = locked.GetComponentInChildren<Engine::TextLabel>(true);
    auto& unlockRunner = object.AddComponent<BTE::StartRunner>();
    unlockRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&unlock);
    unlockRunner.m_runInstruction = Instruction(object);

    auto& tooltip = locked.AddComponent<LeaderboardNavigationButtonTooltipBehaviorTree>();
    Engine::TextLabel& tooltipText = AddTooltip(panel, LockedTooltipName);
    tooltip.m_tooltip = tooltipText.GetTransform().Parent()->GetGameObject();
    tooltip.m_tooltipText = tooltipText;
    auto& pressRunner = locked.AddComponent<BTE::ButtonRunner>();
    pressRunner.m_button = lockedButton;
    pressRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tooltip);
    pressRunner.m_runInstruction = Instruction(locked);

    // The place at the tab's top right: a medal for 1-3, else the number on a dark badge.
    auto& location = bar.AddComponent<LeaderboardNavigationButtonLocationTooltipBehaviorTree>();
    const Engine::Color medalColours[] = {Look::Palette::Coin, Look::Palette::TextDim, Look::Palette::WoodDark};
    // Slot i holds the medal for place i + 1: i = 0 makes "Medal1" with the text "1" in the first
    // colour, i = 2 makes "Medal3" in the last. The colour array and m_medals must keep this
    // order.
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject& medal = Look::Box("Medal" + std::to_string(i + 1), object.GetTransform(), {1, 1}, {-20, -20}, {64, 64}, false);
        Look::Shape(medal, Look::Shapes::Circle(), medalColours[i]);
        Look::LabelOver(medal, "Text", Look::FontSize::Small, Look::Palette::TextDark).SetText(std::to_string(i + 1));
        location.m_medals[static_cast<std::size_t>(i)] = medal;
    }
    // Uses the same corner and offset as the medals, so two of these four pieces shown together
    // would cover each other.
    Engine::GameObject& notTopThree = Look::Box("Position", object.GetTransform(), {1, 1}, {-20, -20}, {72, 64}, false);
    Look::Shape(notTopThree, Look::Shapes::Circle(), Look::Palette::Badge);
    location.m_notTopThree = notTopThree;
    location.m_positionText = Look::LabelOver(notTopThree, "Text", Look::FontSize::Small);
    Engine::GameObject& up = Look::Box("LevelUp", object.GetTransform(), {0, 1}, {30, -24}, {40, 40});
    Look::Shape(up, Look::Shapes::Triangle(), Look::Palette::BarFill);
    Engine::GameObject& down = Look::Box("LevelDown", object.GetTransform(), {0, 1}, {30, -24}, {40, 40});
    Look::Shape(down, Look::Shapes::Triangle(), Look::Palette::Bomb);
    // Both arrows use the same triangle at the same spot; half a turn makes this one point the
    // other way.
    down.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 180));
    location.m_levelUpEffect = FadeOf(up, 0.0f, 1.0f, 0.4f);
    location.m_levelDownEffect = FadeOf(down, 0.0f, 1.0f, 0.4f);
    // FadeOf must have run on both arrows before this, since it adds the canvas group dereferenced
    // here. Each arrow thus has two effects on one group: 0 to 1 in 0.4 seconds to show, and 1 to
    // 0 in the default 0.2 seconds to hide.
    location.m_levelUpHideEffect = Engine::Ref<Effects::Effect<>>(&AddFade(up, *up.GetComponent<Engine::CanvasGroup>(), 1.0f, 0.0f));
    location.m_levelDownHideEffect = Engine::Ref<Effects::Effect<>>(&AddFade(down, *down.GetComponent<Engine::CanvasGroup>(), 1.0f, 0.0f));
    Engine::TextLabel& bandText = AddTooltip(panel, LocationTooltipName);
    location.m_tooltip = bandText.GetTransform().Parent()->GetGameObject();
    location.m_tooltipText = bandText;
    auto& hide = bar.AddComponent<HideLeaderboardNavigationButtonLocationTooltipBehaviorTree>();
    // The hide tree works on the same tooltip and hide fades as the place tree. They are copied
    // from its fields, so those must be filled in first.
    hide.m_tooltip = location.m_tooltip;
    hide.m_levelDownHideEffect = location.m_levelDownHideEffect;
    hide.m_levelUpHideEffect = location.m_levelUpHideEffect;

    // The trophies won since the last visit: each shows and fades over the tab.
    auto& progress = bar.AddComponent<LeaderboardNavigationButtonProgressBehaviorTree>();
    for (int i = 0; i < 3; ++i) {
        // The x offsets come to -70, 0 and 70 from the tab's centre; at a width of 60 this leaves
        // a gap of 10 between neighbouring trophies.
        Engine::GameObject& trophy = Look::Box("Trophy" + std::to_string(i + 1), object.GetTransform(), {0.5f, 1}, {-70.0f + 70 * i, 30}, {60, 60});
        Look::IconShape(trophy, Look::Icon::Trophy);
        // This call is made for its setup: it gives the trophy a canvas group at alpha 0, which
        // keeps it invisible until its turn. The effect pushed here only holds the slot and is
        // replaced at the end of the loop body.
        progress.m_trophyEffects.push_back(FadeOf(trophy, 0.0f, 0.0f, 0.0f));
        // Fades from 1 to 0, so the trophy appears at full strength when the effect starts and is
        // gone again 0.6 seconds later, with no separate hide step.
        auto& fly = AddFade(trophy, *trophy.GetComponent<Engine::CanvasGroup>(), 1.0f, 0.0f);
        fly.SetDuration(0.6f);
        progress.m_trophyEffects.back() = Engine::Ref<Effects::Effect<>>(&fly);
    }
    auto& preparation = bar.AddComponent<Effects::WaitEffect>();
    // This wait is given in milliseconds, unlike the fades, whose durations are in seconds: 200
    // here is as long as a fade of 0.2.
    preparation.m_milliseconds = 200;
    progress.m_preparationEffect = Engine::Ref<Effects::Effect<>>(&preparation);
    // The place tree gets no runner of its own here; it is handed to the progress tree, which is
    // the one a runner starts.
    progress.m_locationTooltipTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&location);

    // The ended league: its reward or the new season, at the entry too.
    auto& reward = bar.AddComponent<LeaderboardNavigationButtonRewardTooltipBehaviorTree>();
    Engine::TextLabel& rewardText = AddTooltip(panel, RewardTooltipName);
    // The two texts of this part are fixed here, so the reward tree is given only the tooltip
    // objects, whereas the lock and place trees also receive their labels.
    rewardText.SetText("Your league reward is waiting!");
    reward.m_rewardTooltip = rewardText.GetTransform().Parent()->GetGameObject();
    Engine::TextLabel& seasonText = AddTooltip(panel, NewSeasonTooltipName);
    seasonText.SetText("A new league season has begun!");
    reward.m_newSeasonTooltip = seasonText.GetTransform().Parent()->GetGameObject();
    // A runner holds a single tree, so the reward tree needs a second one on the same state as the
    // runner that Build adds for the progress tree.
    auto& rewardRunner = bar.AddComponent<ShowLobbyNavigationEffectsRunner>();
    rewardRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&reward);
    rewardRunner.m_runInstruction = Instruction(bar);
    return progress;
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    context.SetParentContext("Lobby");
    Engine::GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    // With its centre 100 above the bottom edge and a height of 200, the panel covers the strip
    // from 0 to 200.
    Engine::GameObject& panel = Look::Box(PanelName, canvas.GetTransform(), {0.5f, 0}, {0, 100}, {1080, 200});
    Look::Shape(panel, Look::Shapes::Box(), Look::Palette::Panel, true);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    // The tabs are centred at 1/6, 1/2 and 5/6 of the width of 1080, that is at 180, 540 and 900.
    // At 330 wide they cover 15 to 345, 375 to 705 and 735 to 1065, leaving 30 between tabs and 15
    // at the ends. Another tab would need new fractions and a smaller width.
    AddTab(panel.GetTransform(), HomeButtonName, "Home", LobbyNavigation::Home, 1.0f / 6);
    AddTab(panel.GetTransform(), ShopButtonName, "Shop", LobbyNavigation::Shop, 0.5f);
    LobbyNavigationButtonView& leaderboard =
        AddTab(panel.GetTransform(), LeaderboardButtonName, "Leaderboard", LobbyNavigation::Leaderboard, 5.0f / 6);

    Engine::GameObject& bar = context.CreateGameObject("LobbyNavigation");
    auto& transition = bar.AddComponent<LobbyNavigationHandlerBehaviorTree>();
    auto& transitionRunner = bar.AddComponent<SelectedLobbyNavigationChanged>();
    transitionRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&transition);
    transitionRunner.m_runInstruction = Instruction(bar);

    // The entry's navigation effects: the trophies won since the last visit and the place.
    auto& effectsRunner = bar.AddComponent<ShowLobbyNavigationEffectsRunner>();
    // Building the Leaderboard pieces is part of this assignment, and the runner throws if it
    // wakes without a tree, so it must not wake before this line has finished.
    effectsRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&AddLeaderboardPieces(leaderboard, panel.GetTransform(), bar));
    effectsRunner.m_runInstruction = Instruction(bar);

    auto& hide = bar.AddComponent<HideLobbyNavigationUiBehaviorTree>();
    // The component sits on the bar but fades the panel's group, and with it the tabs. The
    // tooltips hang on the canvas beside the panel, so this fade does not reach them.
    hide.m_hidePanelEffect = Engine::Ref<Effects::Effect<>>(&AddFade(bar, group, 1.0f, 0.0f));
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LobbyNavigationScene
