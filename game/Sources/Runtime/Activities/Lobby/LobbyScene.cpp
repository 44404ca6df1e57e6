/*
 * Builds the whole lobby scene in code: AddBuilder registers Build under the scene's name, and
 * Build creates the objects, attaches trees, runners, commands and effects, and links them through
 * Ref fields. The helpers before Build each make one piece and return references that later steps
 * wire in. Order matters, because a piece must exist before another can point at it; the entry is
 * therefore filled in stages, first by AddLobbyEntry and then by Build almost to its end. The
 * slider, the percentage label, the islands state and the entry cover are shared by several users,
 * so a change to one of them reaches all of its holders.
 */
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/FeaturesAppearanceScenePart.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/InitChapterButtonsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/InitChapterViewBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersInLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OnLobbyNavigationSwitchBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OpenGameFieldBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyLayout.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterProgressBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowNextChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowPreviousChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/SwipeChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ChapterProgressChangedRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/LobbyNavigationChangedRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/SelectedChapterChangedRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsWithEffectCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowParatroopersCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Entry/InitLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/LobbyHeader.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyInstaller.h"
#include "game/Sources/Runtime/Activities/Lobby/PiggyBankIcon/PiggyBankIconScenePart.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyControlsOverScreens.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetectionBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetectionRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirectionInstaller.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeRunner.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayPopups.h"
#include "game/Sources/Runtime/System/Look/CanvasFade.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/LoadSegmentOfferCommand.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Lobby/SpecialOffersLobby.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/SetLockedIslandGraphicsCommand.h"
#include "game/Sources/Runtime/System/LiveOps/SetAttributeCommand.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "packages/effects/Tween/ColorTweenEffect.h"

namespace Client::Runtime::LobbyScene {

namespace {

namespace BTE = BehaviorTree::Engine;

// A paratrooper: a small circle of its colour that fades in where it lands.
struct Paratrooper {
    // Both references lead to the same object. Build passes them to the drop command colour by
    // colour, so an effect and its transform must stay paired.
    Engine::Ref<Effects::Effect<>> effect;
    Engine::Ref<Engine::Transform> transform;
};

// The circle starts with alpha 0 and stays invisible until its effect runs. Both ends of the
// effect have the same red, green and blue, so just the alpha moves: Blue goes from {0.25, 0.55,
// 0.95, 0} to {0.25, 0.55, 0.95, 1} in 0.3 seconds.
Paratrooper MakeParatrooper(Engine::Transform& parent, const std::string& name, Engine::Color color) {
    Engine::GameObject& object = Look::Box(name, parent, {0.5f, 0.5f}, {0, 0}, {60, 60});
    auto& image = Look::Shape(object, Look::Shapes::Circle(), {color.r, color.g, color.b, 0.0f});
    auto& effect = object.AddComponent<Effects::Tween::ImageColorEffect>();
    effect.m_image = image;
    effect.m_from = {color.r, color.g, color.b, 0.0f};
    effect.m_to = color;
    effect.SetDuration(0.3f);
    return {effect, object.GetTransform()};
}

using Look::AddFade;

// The lobby's interface over the map: the level label with its hard badge and the Play
// button, under one canvas group the entry hides and shows.
struct LobbyInterface {
    // The Play tree's hide effect and the entry's own effects all act on this one group, so the
    // alpha that one of them leaves is what the next one finds.
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Engine::GameObject> hardBadge;
    Engine::Ref<Engine::Button> play;
};

// Positions are fractions of the parent. The level label spans 0.2 to 0.235 in height and ends at
// 0.8 in width; the badge is anchored at {0.8, 0.2175}, where 0.2175 is (0.2 + 0.235) / 2, so it
// sits at the label's right end, level with its middle. If the label moves, the badge's anchor has
// to move with it.
LobbyInterface AddLobbyInterface(Engine::Transform& canvas) {
    LobbyInterface ui;
    Engine::GameObject& root = Look::Stretched(InterfaceName, canvas, {0, 0}, {1, 1});
    ui.group = root.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& level = Look::Stretched(LevelLabelName, root.GetTransform(), {0.2f, 0.2f}, {0.8f, 0.235f});
    ui.levelText = Look::Label(level, Look::FontSize::Small, Look::Palette::Text);
    Engine::GameObject& badge = Look::Box(HardBadgeName, root.GetTransform(), {0.8f, 0.2175f}, {30, 0}, {120, 60});
    Look::Panel(badge, Look::Palette::Bomb);
    Look::LabelOver(badge, "Text", Look::FontSize::Small, Look::Palette::Text).SetText("Hard");
    // Starts hidden, so an ordinary level shows no badge; the entry gets the object through
    // m_hardLevelGo.
    badge.SetActive(false);
    ui.hardBadge = badge;
    Engine::GameObject& play = Look::Stretched(PlayButtonName, root.GetTransform(), LobbyLayout::PlayButtonMin, LobbyLayout::PlayButtonMax);
    ui.play = Look::Button(play, "Play", PlayButton, Look::FontSize::Heading);
    return ui;
}

// The Play button's tree and runner, with the two popups it may show instead.
void AddPlay(const LobbyInterface& ui, Engine::Ref<Engine::GraphicRaycaster> raycaster) {
    // The popups have a canvas of their own with order 20, above the entry cover at 10 and the
    // lobby canvas at 0. A new canvas has to fit into this order.
    Engine::GameObject& canvas = Look::Canvas(PopupsCanvasName, nullptr, 20);
    const PlayLevelChecks::Popups popups = PlayPopups::Add(canvas.GetTransform());

    Engine::GameObject& play = ui.play->GetGameObject();
    auto& tree = play.AddComponent<OpenGameFieldBehaviorTree>();
    tree.m_playButton = ui.play;
    tree.m_lobbyUIRaycaster = std::move(raycaster);
    // The effect is a component of the Play button's object, but it fades the whole interface
    // group, the button included, from 1 to 0 in 0.2 seconds.
    tree.m_hideLobbyEffect = Engine::Ref<Effects::Effect<>>(&AddFade(play, ui.group, 1.0f, 0.0f, 0.2f));
    tree.m_loadMoreChaptersPopup = popups.loadMore;
    tree.m_loadMoreChaptersAppearPopupEffect = popups.loadMoreEffect;
    tree.m_newLevelsComingSoonPopup = popups.comingSoon;
    tree.m_newLevelsComingSoonPopupEffect = popups.comingSoonEffect;
    // A runner ties a trigger to a tree: here the trigger is the button, and the run instruction
    // is the component that carries out the run. The arrows, the swipes and the state-changed
    // runners below are wired the same way, each with a run instruction of its own.
    auto& runner = play.AddComponent<BTE::ButtonRunner>();
    runner.m_button = ui.play;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&play.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

// A dark oval under the islands, shown by the entry.
Engine::GameObject& AddIslandShadow(Engine::Transform& canvas) {
    // The circle shape becomes an oval because its box is 760 wide and 200 high; black at alpha
    // 0.25 darkens what lies behind without hiding it.
    Engine::GameObject& shadow = Look::Box(IslandShadowName, canvas, {0.5f, 0.42f}, {0, 0}, {760, 200});
    Look::Shape(shadow, Look::Shapes::Circle(), {0, 0, 0, 0.25f});
    shadow.SetActive(false);
    return shadow;
}

// The entry's full-screen touch blocker and loading panel, on a canvas over the lobby.
struct EntryCover {
    // Neither object belongs to the entry alone. The blocker also goes to the features' appearance
    // and the piggy bank, and the loading panel to the piggy bank and the special offers, so a
    // change to how one is shown or hidden affects them too.
    Engine::Ref<Engine::GameObject> blocker;
    Engine::Ref<Engine::GameObject> loadingPanel;
};

// Both objects start inactive, so the cover neither shows nor takes touches until one of its
// holders activates it.
EntryCover AddEntryCover() {
    Engine::GameObject& canvas = Look::Canvas(CoverCanvasName, nullptr, 10);
    Engine::GameObject& blocker = Look::Stretched(InputBlockerName, canvas.GetTransform(), {0, 0}, {1, 1});
    // Alpha 0 keeps the blocker invisible while it still stops touches. The two covers pass true
    // as the last argument here; the decorative shapes, such as the island shadow and the veil,
    // leave it out.
    Look::Shape(blocker, Look::Shapes::Box(), {0, 0, 0, 0}, true);
    blocker.SetActive(false);
    Engine::GameObject& loading = Look::Stretched(LoadingPanelName, canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(loading, Look::Shapes::Box(), Look::Palette::Background, true);
    Look::LabelOver(loading, "Text", Look::FontSize::Heading, Look::Palette::Text).SetText("Loading...");
    loading.SetActive(false);
    return {blocker, loading};
}

// The lobby's entry as the asset-bundle tree runs it.
class EntryAdapter final : public IInitLobbyBehaviorTree {
public:
    // The entry is held by reference and not owned: the component belongs to its scene object,
    // while the adapter lives as long as the shared pointer that Build gives to the asset-bundle
    // tree.
    explicit EntryAdapter(Engine::Ref<InitLobbyBehaviorTree> tree) : m_tree(std::move(tree)) {}
    // The reference is resolved at the time of the call and not when the adapter is made, so the
    // entry may still be filled in after the adapter exists. The node returned is the entry's own.
    BehaviorTree::NodePtr Execute() override { return Engine::Deref(m_tree, "the lobby entry").Execute(); }

private:
    Engine::Ref<InitLobbyBehaviorTree> m_tree;
};

// The entry sequence with its effects and the trees it runs.
InitLobbyBehaviorTree& AddLobbyEntry(Engine::SceneBuildContext& context, const LobbyInterface& ui, const EntryCover& cover,
                                     Engine::GameObject& shadow) {
    // Sets what the arguments and the effects made here can provide. The slider, the commands, the
    // states and the subtrees are assigned by Build afterwards, so the entry is not complete when
    // this returns and must not be run yet.
    Engine::GameObject& object = context.CreateGameObject("LobbyEntry");
    auto& entry = object.AddComponent<InitLobbyBehaviorTree>();
    entry.m_levelText = ui.levelText;
    entry.m_hardLevelGo = ui.hardBadge;
    entry.m_islandShadow = shadow;
    entry.m_inputBlocker = cover.blocker;
    entry.m_loadingPanel = cover.loadingPanel;
    entry.m_uiCanvasGroup = ui.group;
    // Going from 0 to 0 in zero seconds hides the interface in one step. The effect set next
    // starts from that same 0 and reaches 1 in 0.3 seconds, so there is no jump between the two.
    entry.m_hideInstantEffect = Engine::Ref<Effects::Effect<>>(&AddFade(object, ui.group, 0.0f, 0.0f, 0.0f));
    entry.m_showUiEffect = Engine::Ref<Effects::Effect<>>(&AddFade(object, ui.group, 0.0f, 1.0f, 0.3f));
    // The background's groups, aimed when the entry wakes.
    auto& current = AddFade(object, {}, 0.6f, 1.0f, 0.3f);
    // These fades are made with an empty group and have nothing to act on until they are aimed.
    // This one and the level fade end at 0 at once, while the current group's fade rises from 0.6
    // to 1 in 0.3 seconds.
    auto& next = AddFade(object, {}, 0.0f, 0.0f, 0.0f);
    auto& level = AddFade(object, {}, 0.0f, 0.0f, 0.0f);
    entry.m_currentGroupFadeEffect = current;
    // The field takes a list, and one fade is supplied here. Another next group would need its own
    // fade, added to this list and to both parallel effects below.
    entry.m_nextCanvasGroupFadeEffects = {Engine::Ref<Effects::Tween::CanvasGroupFadeEffect>(&next)};
    entry.m_currentLevelGroupFadeEffect = level;
    // The parallel effects hold references to the same fade components and not copies. The next
    // and level fades are in both, so a group aimed once counts for showing the lobby and for
    // hiding the level interface. The current group's fade is left out of the second, which
    // therefore does not touch that group.
    auto& showLobby = object.AddComponent<Effects::ParallelEffect>();
    for (Effects::Effect<>* effect : std::initializer_list<Effects::Effect<>*>{&current, &next, &level})
        showLobby.Add(Engine::Ref<Effects::Effect<>>(effect));
    entry.m_showLobbyEffect = Engine::Ref<Effects::Effect<>>(&showLobby);
    auto& hideLevel = object.AddComponent<Effects::ParallelEffect>();
    for (Effects::Effect<>* effect : std::initializer_list<Effects::Effect<>*>{&next, &level})
        hideLevel.Add(Engine::Ref<Effects::Effect<>>(effect));
    entry.m_hideLevelUiEffect = Engine::Ref<Effects::Effect<>>(&hideLevel);
    // The race level-up tree and the streak tree get separate run instructions, so neither run has
    // to share the other's. The trees themselves are assigned near the end of Build.
    entry.m_raceLevelUpRunInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    entry.m_streakRunInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    return entry;
}

// A fade of the map's transition veil between two alphas.
Engine::Ref<Effects::Effect<>> MakeFade(Engine::GameObject& veil, float from, float to) {
    // The object must already have a CanvasGroup, because it is looked up here and not added.
    // Build therefore adds one to the veil and to the progress bar before it calls this for them.
    // Each call adds a new effect component, so several fades can sit on one object with different
    // ends.
    return Engine::Ref<Effects::Effect<>>(&AddFade(veil, veil.GetComponent<Engine::CanvasGroup>(), from, to, 0.15f));
}

// The island colour effects: a locked chapter's island dims, an unlocked one gets its own look
// back (the command aims them and gives the unlocked effect its end colour); the fades take
// the island's alpha in and out.
SetLockedIslandGraphicsCommand& AddIslandGraphics(Engine::GameObject& map) {
    // The command keeps all four effects, and Build passes the locked and unlocked ones on to the
    // chapter tree from here. They are added to the map object, not to an island, and so do not
    // depend on which island is loaded.
    auto& command = map.AddComponent<SetLockedIslandGraphicsCommand>();
    // Each call adds one more colour effect of 0.25 seconds with the given end colour. The start
    // colour and the image are not set by the lambda.
    const auto effect = [&map](Engine::Color to) {
        auto& tween = map.AddComponent<Effects::Tween::ImageColorEffect>();
        tween.m_to = to;
        tween.SetDuration(0.25f);
        return Engine::Ref<Effects::Tween::ImageColorEffect>(&tween);
    };
    command.m_unlockedEffect = effect(Engine::Color::white);
    command.m_lockedEffect = effect(LockedIsland);
    command.m_fadeInEffect = effect({1, 1, 1, 1});
    // The fade-in is given a fixed start, clear white, so it runs from alpha 0 to 1. The fade-out
    // gets just its end, alpha 0, and keeps the start it was created with.
    command.m_fadeInEffect->m_from = {1, 1, 1, 0};
    command.m_fadeOutEffect = effect({1, 1, 1, 0});
    return command;
}

// An arrow button at one side of the map, running its tree when pressed.
template <typename Tree>
Tree& AddArrow(Engine::Transform& canvas, const std::string& name, const std::string& text, float x) {
    // The template argument picks the tree, and x picks the side: 0.92 and 0.08 each lie 0.08 from
    // an edge. The tree's button fields are left to the caller, because each tree needs both
    // arrows and the second does not exist yet when the first is made.
    Engine::GameObject& arrow = Look::Box(name, canvas, {x, 0.55f}, {0, 0}, {140, 140});
    auto& button = Look::Button(arrow, text, Look::Palette::ButtonSecondary, Look::FontSize::Heading);
    auto& tree = arrow.AddComponent<Tree>();
    auto& runner = arrow.AddComponent<BTE::ButtonRunner>();
    runner.m_button = button;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&arrow.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    return tree;
}

// The chapter's name labels (current, locked, finished) above the map.
Engine::TextLabel& AddNameLabel(Engine::Transform& canvas, const std::string& name, Engine::Color color) {
    // Each label made here gets the same rectangle, so the three names lie on top of one another
    // and two texts shown together would overlap.
    Engine::GameObject& object = Look::Stretched(name, canvas, {0.05f, 0.82f}, {0.95f, 0.88f});
    return Look::Label(object, Look::FontSize::Heading, color);
}

// The pieces of the chapter panel and the map the chapter check works with.
struct ChapterPanel {
    // Build fills this struct by position. Several neighbours have the same type, such as nameText
    // and percentage or previousButton and nextButton, so two swapped arguments would still
    // compile and mix up the interface. Change the order of the members only together with that
    // call. The struct is needed just for the length of AddChapterCheck, which copies what it
    // keeps into Ref fields.
    Engine::Transform& canvas;
    Engine::GameObject& map;
    Engine::GameObject& states;
    Engine::TextLabel& nameText;
    Engine::TextLabel& percentage;
    Engine::Slider& slider;
    Engine::GameObject& progressBar;
    Engine::GameObject& previousButton;
    Engine::GameObject& nextButton;
    Engine::Transform& hexidents;
    Engine::Ref<IslandsState> islands;
    Engine::Ref<ShowHexidentsCommand> showHexidents;
    Engine::Ref<ShowParatroopersCommand> paratroopers;
    Engine::Ref<ShowChapterAnimationCommand> animation;
    Engine::Ref<SetLockedIslandGraphicsCommand> islandGraphics;
};

// A flash over the map (a glow fading out), played by the chapter check.
Engine::Ref<Effects::Effect<>> AddFlash(Engine::Transform& canvas, const std::string& name, Engine::Color color, float seconds) {
    // The group starts at alpha 0 and lets raycasts through, so the flash is invisible and does
    // not take presses from the map, although it covers the width from 0.1 to 0.9 and the height
    // from 0.35 to 0.75.
    Engine::GameObject& flash = Look::Stretched(name, canvas, {0.1f, 0.35f}, {0.9f, 0.75f});
    Look::Shape(flash, Look::Shapes::Circle(), {color.r, color.g, color.b, 0.6f});
    auto& group = flash.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    auto& fade = flash.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_canvasGroup = group;
    // Playing the flash jumps to full group alpha and then falls to 0. With the shape's own alpha
    // of 0.6, the glow is strongest at 0.6 × 1 = 0.6 and ends where it began, invisible, ready to
    // be played again.
    fade.m_from = 1.0f;
    fade.m_to = 0.0f;
    fade.SetDuration(seconds);
    return Engine::Ref<Effects::Effect<>>(&fade);
}

// The chapter view, the arrows' set-up and the chapter check (completion or view) on the map.
CheckChapterCompleteBehaviorTree& AddChapterCheck(const ChapterPanel& panel) {
    // The view is made first because the check keeps a reference to it. Both get the same name
    // label, percentage label, slider and arrows, so whichever runs last decides what the panel
    // shows.
    auto& view = panel.map.AddComponent<InitChapterViewBehaviorTree>();
    view.m_chapterNameText = panel.nameText;
    view.m_percentageText = panel.percentage;
    view.m_slider = panel.slider;
    view.m_chapterProgressView = panel.progressBar;
    view.m_previousButton = panel.previousButton;
    view.m_nextButton = panel.nextButton;
    view.m_islandsState = panel.islands;
    // This state is looked up on the states object, as is the ready state at the end of this
    // function. Build must have added both before the call, or the lookups find nothing.
    view.m_lobbyHexidentsFlyDelayState = panel.states.GetComponent<LobbyHexidentsFlyDelayState>();
    view.m_setLockedIslandGraphicsCommand = panel.islandGraphics;
    view.m_showParatroopersCommand = panel.paratroopers;
    view.m_showHexidentsCommand = panel.showHexidents;

    // A second command for the hexidents, used by the check alone. It has the same parent as the
    // plain one, so both place their objects under one transform.
    auto& withEffect = panel.map.AddComponent<ShowHexidentsWithEffectCommand>();
    withEffect.m_parent = panel.hexidents;
    // Only the key is fixed here; the attribute's value is not part of the set-up. The offer
    // command likewise gets just its trigger.
    auto& attribute = panel.map.AddComponent<SetAttributeCommand>();
    attribute.m_key = "chapter";
    auto& offer = panel.map.AddComponent<LoadSegmentOfferCommand>();
    offer.m_trigger = "chapter_completed";

    auto& check = panel.map.AddComponent<CheckChapterCompleteBehaviorTree>();
    check.m_chapterNameText = panel.nameText;
    check.m_slider = panel.slider;
    check.m_percentageText = panel.percentage;
    check.m_previousButton = panel.previousButton;
    check.m_nextButton = panel.nextButton;
    // Both flashes cover the same rectangle and differ in colour and length. If they started
    // together, the unlocked one would be gone after 1 second and the completed one half a second
    // later.
    check.m_chapterCompletedEffect = AddFlash(panel.canvas, "ChapterCompletedEffect", Look::Palette::Accent, 1.5f);
    check.m_chapterUnlockedEffect = AddFlash(panel.canvas, "ChapterUnlockedEffect", Look::Palette::TileHighlight, 1.0f);
    check.m_showHexidentsCommand = panel.showHexidents;
    check.m_showHexidentsWithEffectCommand = withEffect;
    check.m_showChapterAnimationCommand = panel.animation;
    check.m_setAttributeCommand = attribute;
    check.m_loadChapterCompletedOfferCommand = offer;
    check.m_initChapterViewBehaviorTree = view;
    check.m_lobbyInitChapterReadyState = panel.states.GetComponent<LobbyInitChapterReadyState>();
    return check;
}

// The lobby's interface hidden on the leaderboard tab and shown again on the others.
void AddNavigationSwitch(Engine::SceneBuildContext& context, Engine::GameObject& canvasObject) {
    // The group sits on the canvas object, so it covers everything under the lobby canvas, while
    // the popups and the entry cover are on other canvases. It is separate from the interface's
    // own group: bringing the canvas back to 1 does not reveal an interface whose own group is
    // still at 0.
    auto& group = canvasObject.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& object = context.CreateGameObject("LobbyNavigationSwitch");
    auto& tree = object.AddComponent<OnLobbyNavigationSwitchBehaviorTree>();
    tree.m_interfaceGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    // Each tuple holds a pointer to the tree's field and the two alphas, so one loop body fills
    // both fields: m_hideUi runs from 1 to 0 and m_showUi from 0 to 1. The pointer is what lets
    // the last statement write into the tree and not into a copy.
    for (auto [effect, from, to] : {std::tuple{&tree.m_hideUi, 1.0f, 0.0f}, std::tuple{&tree.m_showUi, 0.0f, 1.0f}}) {
        auto& fade = object.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
        fade.m_canvasGroup = group;
        fade.m_from = from;
        fade.m_to = to;
        fade.SetDuration(0.2f);
        *effect = Engine::Ref<Effects::Effect<>>(&fade);
    }
    auto& runner = object.AddComponent<LobbyNavigationChangedRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

} // namespace

// The local references end with this function. What lasts are the components on their scene
// objects and the Ref fields that link them, so a piece that is needed later has to be stored in
// such a field.
void Build(Engine::SceneBuildContext& context) {
    ActivityScenes::UseDispatcherContext(context);
    auto& installer = context.CreateGameObject("LobbyInstaller").AddComponent<LobbyInstaller>();
    // The header draws the lobby's coins counter.
    const LobbyHeader::Parts header = LobbyHeader::Build(context);
    // The header's views are set before the installer is handed to the context, so they are there
    // whenever the context uses it.
    installer.m_softCurrencyView = header.softCurrencyView;
    installer.m_currencyCounterViewState = header.coinsCounter;
    context.AddInstaller(installer);
    context.AddInstaller(context.CreateGameObject("SwipeInstaller").AddComponent<SwipeDirectionInstaller>());
    Engine::GameObject& states = context.CreateGameObject("LobbyStates");
    // Both states are components of one object, because AddChapterCheck finds them there by type.
    // Build gives the same two to the entry directly, so the entry and the chapter trees read and
    // write shared values and not copies.
    auto& flyDelay = states.AddComponent<LobbyHexidentsFlyDelayState>();
    auto& chapterReady = states.AddComponent<LobbyInitChapterReadyState>();

    Engine::GameObject& canvasObject = Look::Canvas("LobbyCanvas", nullptr, 0);
    // What a swipe lands on: the map's whole area, drawn clear so the background shows.
    Look::Stretched("SwipeArea", canvasObject.GetTransform(), {0, 0}, {1, 1}).AddComponent<Engine::Image>().SetColor({0, 0, 0, 0});
    Engine::GameObject& islandShadow = AddIslandShadow(canvasObject.GetTransform());
    // The islands, the hexidents and the transition veil use the same anchors, the full width and
    // 0.3 to 0.8 of the height. That is how the veil covers exactly the area that changes between
    // two chapters, so the three have to be changed together.
    Engine::GameObject& islands = Look::Stretched("Islands", canvasObject.GetTransform(), {0, 0.3f}, {1, 0.8f});
    auto& islandsState = islands.AddComponent<IslandsState>();
    Engine::GameObject& hexidents = Look::Stretched("Hexidents", canvasObject.GetTransform(), {0, 0.3f}, {1, 0.8f});
    Engine::GameObject& paratroopers = Look::Stretched("Paratroopers", canvasObject.GetTransform(), {0, 0}, {1, 1});
    // The parent spans the whole canvas and all four circles start at its centre. They stay there
    // unseen until they are placed and their effects run.
    const Paratrooper blue = MakeParatrooper(paratroopers.GetTransform(), "Blue", {0.25f, 0.55f, 0.95f, 1});
    const Paratrooper purple = MakeParatrooper(paratroopers.GetTransform(), "Purple", {0.60f, 0.35f, 0.85f, 1});
    const Paratrooper red = MakeParatrooper(paratroopers.GetTransform(), "Red", {0.90f, 0.25f, 0.25f, 1});
    const Paratrooper yellow = MakeParatrooper(paratroopers.GetTransform(), "Yellow", {0.98f, 0.82f, 0.25f, 1});
    const LobbyInterface ui = AddLobbyInterface(canvasObject.GetTransform());
    // The raycaster is looked up on the canvas object and not added here, so it has to come with
    // the canvas that Look::Canvas returns. The same holds for the Canvas component that the swipe
    // detection is given later.
    AddPlay(ui, canvasObject.GetComponent<Engine::GraphicRaycaster>());
    AddNavigationSwitch(context, canvasObject);

    // The chapter panel: the name labels, the progress bar with its percentage, the arrows.
    Engine::Transform& canvas = canvasObject.GetTransform();
    Engine::TextLabel& nameText = AddNameLabel(canvas, ChapterNameName, Look::Palette::Text);
    Engine::TextLabel& lockedText = AddNameLabel(canvas, ChapterLockedName, Look::Palette::TextDim);
    Engine::TextLabel& finishedText = AddNameLabel(canvas, ChapterFinishedName, Look::Palette::Accent);
    Engine::GameObject& progressBar = Look::Stretched(ProgressBarName, canvas, {0.2f, 0.24f}, {0.8f, 0.28f});
    // Needed by the progress fade further down, since MakeFade looks for a group on this object.
    progressBar.AddComponent<Engine::CanvasGroup>();
    Engine::Slider& slider = Look::Bar(progressBar);
    // The number and its sign are two labels that meet at 0.55 of the bar's width: the number is
    // aligned right, up to that point, and the sign left, from it on. So 7 and 100 both end next
    // to the sign, and a changing number leaves the sign where it is.
    Engine::GameObject& percentObject = Look::Stretched(PercentageName, progressBar.GetTransform(), {0, 0}, {0.55f, 1});
    Engine::TextLabel& percentage = Look::Label(percentObject, Look::FontSize::Small, Look::Palette::Text, Engine::TextAnchor::MiddleRight);
    Engine::GameObject& percentSign = Look::Stretched("PercentSign", progressBar.GetTransform(), {0.55f, 0}, {1, 1});
    Look::Label(percentSign, Look::FontSize::Small, Look::Palette::Text, Engine::TextAnchor::MiddleLeft).SetText("%");
    auto& next = AddArrow<ShowNextChapterBehaviorTree>(canvas, NextArrowName, ">", 0.92f);
    auto& previous = AddArrow<ShowPreviousChapterBehaviorTree>(canvas, PreviousArrowName, "<", 0.08f);
    // Both arrows exist from here on, so the two trees can be linked to each other's button. The
    // loops below write the next button into both trees and then the previous button into both, so
    // each tree holds its own arrow and the opposite one.
    const Engine::Ref<Engine::Button> nextButton = next.GetGameObject().GetComponent<Engine::Button>();
    const Engine::Ref<Engine::Button> previousButton = previous.GetGameObject().GetComponent<Engine::Button>();
    for (auto* arrow : {&next.m_nextButton, &previous.m_nextButton}) *arrow = nextButton;
    for (auto* arrow : {&next.m_previousButton, &previous.m_previousButton}) *arrow = previousButton;
    // The transition veil: clear, faded in and out between two chapters; presses go through.
    Engine::GameObject& veil = Look::Stretched("TransitionVeil", canvas, {0, 0.3f}, {1, 0.8f});
    Look::Shape(veil, Look::Shapes::Box(), Look::Palette::Background);
    // The group has to be there before MakeFade is called for the veil. Its alpha of 0 is also
    // where the fade-in starts, so the first transition begins without a jump.
    veil.AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f);
    veil.GetComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);

    // The map object stands apart from the canvas and draws nothing itself. It carries the chapter
    // commands, trees and effects, which reach the visible objects through their fields.
    Engine::GameObject& map = context.CreateGameObject("Map");
    auto& island = map.AddComponent<LoadChapterIslandCommand>();
    island.m_islandsParent = islands.GetTransform();
    // One islands state links the pieces that deal with islands: this load command, the animation,
    // the chapter tree, the chapter view and the entry all get this same component. Giving one of
    // them another instance would cut it off from the rest.
    island.m_islandsState = islandsState;
    auto& animation = map.AddComponent<ShowChapterAnimationCommand>();
    animation.m_islandsState = islandsState;
    auto& drop = map.AddComponent<ShowParatroopersCommand>();
    drop.m_blueEffect = blue.effect;
    drop.m_purpleEffect = purple.effect;
    drop.m_redEffect = red.effect;
    drop.m_yellowEffect = yellow.effect;
    drop.m_blueTransform = blue.transform;
    drop.m_purpleTransform = purple.transform;
    drop.m_redTransform = red.transform;
    drop.m_yellowTransform = yellow.transform;
    auto& show = map.AddComponent<ShowHexidentsCommand>();
    show.m_parent = hexidents.GetTransform();
    // The hexident command keeps a reference to the drop command, which is why the drop is created
    // first.
    show.m_showParatroopersCommand = drop;
    SetLockedIslandGraphicsCommand& islandGraphics = AddIslandGraphics(map);
    auto& chapterView = map.AddComponent<ShowChapterBehaviorTree>();
    // The two trees that run with an argument, an int here and a SwipeDirection for the chapter
    // swipe, have their cache switched off. A tree kept from an earlier run could still carry that
    // run's argument.
    chapterView.m_disableCache = true;
    chapterView.m_setLockedIslandGraphicsCommand = islandGraphics;
    // The tree gets these effects directly as well as through the command. They are the same
    // components, so the end colour that the command gives the unlocked effect is the one the tree
    // plays.
    chapterView.m_lockedEffect = islandGraphics.m_lockedEffect;
    chapterView.m_unlockedEffect = islandGraphics.m_unlockedEffect;
    chapterView.m_chapterNameText = nameText;
    chapterView.m_chapterNameLockedText = lockedText;
    chapterView.m_chapterNameFinishedText = finishedText;
    chapterView.m_hexidentsParent = hexidents;
    // Each direction has its own pair of fades on the one veil. Fading in takes the veil from 0 to
    // 1 and hides the map area, and fading out uncovers it again; at 0.15 seconds each, a change
    // spends 0.3 seconds fading. The pairs have equal values, but one direction can be changed
    // without the other.
    chapterView.m_nextFadeInEffect = MakeFade(veil, 0.0f, 1.0f);
    chapterView.m_nextFadeOutEffect = MakeFade(veil, 1.0f, 0.0f);
    chapterView.m_prevFadeInEffect = MakeFade(veil, 0.0f, 1.0f);
    chapterView.m_prevFadeOutEffect = MakeFade(veil, 1.0f, 0.0f);
    chapterView.m_nextButton = nextButton;
    chapterView.m_prevButton = previousButton;
    chapterView.m_progressBar = progressBar;
    chapterView.m_showHexidentsCommand = show;
    chapterView.m_showChapterAnimationCommand = animation;
    chapterView.m_islandsState = islandsState;
    chapterView.m_slider = slider;
    chapterView.m_percentageText = percentage;
    auto& chapterRunner = map.AddComponent<SelectedChapterChangedRunner>();
    // The tree's type carries an int, so this runner starts it with a value, while runners typed
    // with empty brackets start theirs without one.
    chapterRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<int>>(&chapterView);
    chapterRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&map.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    Engine::GameObject& progressObject = context.CreateGameObject("ChapterProgress");
    auto& progress = progressObject.AddComponent<ShowChapterProgressBehaviorTree>();
    progress.m_slider = slider;
    // Two effects present one change: the fill works on the slider and the counter on the
    // percentage label. Just their targets are set here, and both targets are the ones the chapter
    // view uses, so the progress tree and the view share one bar.
    auto& fill = progressObject.AddComponent<SliderFillEffect>();
    fill.m_target = slider;
    progress.m_chapterProgressFillEffect = fill;
    auto& counter = progressObject.AddComponent<Effects::Tween::TextCounterEffect>();
    counter.m_target = percentage;
    progress.m_textProgressEffect = counter;
    // The bar does not vanish for this effect: it goes from 0.7 to 1 in 0.15 seconds, which reads
    // as a short brightening while the value changes.
    progress.m_chapterProgressBarEffect = MakeFade(progressBar, 0.7f, 1.0f);
    auto& progressRunner = progressObject.AddComponent<ChapterProgressChangedRunner>();
    progressRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&progress);
    progressRunner.m_runInstruction =
        Engine::Ref<BTE::BehaviorTreeRunInstruction>(&progressObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    const EntryCover cover = AddEntryCover();
    InitLobbyBehaviorTree& entry = AddLobbyEntry(context, ui, cover, islandShadow);
    entry.m_slider = slider;
    entry.m_percentageText = percentage;
    entry.m_showHexidentsCommand = show;
    entry.m_loadChapterIslandCommand = island;
    entry.m_islandsState = islandsState;
    entry.m_lobbyInitChapterReadyState = chapterReady;
    entry.m_lobbyHexidentsFlyDelayState = flyDelay;
    // This tree and the chapter check take the arrows' game objects, while the chapter tree and
    // the arrow trees above take their Button components.
    auto& buttons = map.AddComponent<InitChapterButtonsBehaviorTree>();
    buttons.m_previousButton = previous.GetGameObject();
    buttons.m_nextButton = next.GetGameObject();
    entry.m_initChapterButtonsBehaviorTree = buttons;
    entry.m_checkChapterCompleteBehaviorTree = AddChapterCheck({canvas, map, states, nameText, percentage, slider, progressBar,
                                                                previous.GetGameObject(), next.GetGameObject(), hexidents.GetTransform(),
                                                                islandsState, show, drop, animation, islandGraphics});

    // The lobby's start: the chapters again after another activity, every theme, then the entry.
    Engine::GameObject& chaptersInLobby = context.CreateGameObject("LoadChaptersInLobby");
    auto& assetBundles = chaptersInLobby.AddComponent<LoadAssetBundlesBehaviorTree>();
    // The asset-bundle tree knows the entry through the IInitLobbyBehaviorTree interface and a
    // shared pointer, while the entry is a component owned by its object; the adapter joins the
    // two. Build gives the entry no runner of its own, so this is the way it gets run.
    assetBundles.m_initLobbyBehaviorTree = std::make_shared<EntryAdapter>(Engine::Ref<InitLobbyBehaviorTree>(&entry));
    // The started tree is the head of a chain: it holds the chapter loading and the asset-bundle
    // tree, and the latter leads to the entry through the adapter.
    auto& loadInLobby = StartedTree<LoadChaptersInLobbyBehaviorTree>(chaptersInLobby);
    loadInLobby.m_loadChaptersBehaviorTree = chaptersInLobby.AddComponent<LoadChaptersBehaviorTree>();
    // The entry gets the same chapter loading component as the started tree, so there is one such
    // tree in the scene and not two.
    entry.m_loadChaptersBehaviorTree = loadInLobby.m_loadChaptersBehaviorTree;
    loadInLobby.m_loadAssetBundlesBehaviorTree = assetBundles;

    Engine::GameObject& detector = context.CreateGameObject("SwipeDetector");
    auto& detection = detector.AddComponent<SwipeDetection>();
    // Ties the detection to the lobby's own canvas; the popups and the entry cover lie on other
    // canvases.
    detection.m_targetCanvas = canvasObject.GetComponent<Engine::Canvas>();
    // On from the start: a visit that only shows the chapter writes no swipe state; the chapter
    // completion, the chapter tree and a pending unlock switch it off and on again.
    Engine::GameObject& swipe = context.CreateGameObject("SwipeDetection");
    auto& detectionTree = swipe.AddComponent<SwipeDetectionBehaviorTree>();
    detectionTree.m_swipeDetection = detection;
    auto& detectionRunner = swipe.AddComponent<SwipeDetectionRunner>();
    detectionRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&detectionTree);
    detectionRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&swipe.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    Engine::GameObject& chapterSwipe = context.CreateGameObject("SwipeChapter");
    auto& swipeTree = chapterSwipe.AddComponent<SwipeChapterBehaviorTree>();
    swipeTree.m_disableCache = true;
    // The swipe tree reuses the arrows' trees, so a swipe and a press on an arrow lead to the same
    // chapter change. A change to either arrow's tree changes the swipe as well.
    swipeTree.m_showNextChapterBehaviorTree = next;
    swipeTree.m_showPreviousChapterBehaviorTree = previous;
    auto& swipeRunner = chapterSwipe.AddComponent<SwipeRunner>();
    swipeRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<SwipeDirection>>(&swipeTree);
    swipeRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&chapterSwipe.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    const LobbyFeatureTutorials::Parts tutorials = LobbyFeatureTutorials::Build(context);
    // This part and the daily rewards opener below may be absent, so their fields are set only
    // when the reference holds something. The links are made here because the Play button and the
    // header are built outside the tutorials.
    if (tutorials.winnersWheelActive) {
        tutorials.winnersWheelActive->m_playButton = Engine::Ref<Engine::GameObject>(&ui.play->GetGameObject());
        tutorials.winnersWheelActive->m_softCurrencyView = Engine::Ref<SoftCurrencyView>(&header.softCurrencyView);
    }
    if (tutorials.dailyRewardsOpener) {
        tutorials.dailyRewardsOpener->m_coinsView = Engine::Ref<Engine::GameObject>(&header.softCurrencyView.GetGameObject());
        tutorials.dailyRewardsOpener->m_livesView = header.lives;
    }
    // These are the two trees for which AddLobbyEntry made the streak and race level-up run
    // instructions. They come from the tutorials, which is why the entry could not get them
    // earlier.
    entry.m_streakLobbyButtonProgressBehaviorTree = tutorials.streakProgress;
    entry.m_raceLevelUpTree = tutorials.raceLevelUp;
    // Two groups are listed, the tutorials' column and the header's controls. Controls that should
    // be handled in the same way have to be added to this list.
    context.CreateGameObject("LobbyControlsOverScreens").AddComponent<LobbyControlsOverScreens>().m_groups = {tutorials.column,
                                                                                                             header.controls};
    // Comes after the tutorials and the header because it takes pieces from both. The blocker is
    // read back from the entry, so both work with one touch cover.
    entry.m_featuresAppearanceTree = FeaturesAppearanceScenePart::Build(context, tutorials, header.newAvatarCheck, entry.m_inputBlocker);
    // The piggy bank and the special offers get the lobby canvas and the entry's cover objects, so
    // they use the existing loading panel and do not bring their own.
    PiggyBankIconScenePart::Build(context, canvas, cover.loadingPanel, cover.blocker);
    SpecialOffersLobby::Build(context, canvas, cover.loadingPanel);
}

// Registering builds nothing: the table just receives the function, and the scene is made when
// that builder is called with a context.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LobbyScene
