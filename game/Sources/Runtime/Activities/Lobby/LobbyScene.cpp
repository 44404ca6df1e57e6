#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityScenes.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StandIns/StandInTrees.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StartedTree.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersInLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterProgressBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowNextChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowPreviousChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/SwipeChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ChapterProgressChangedRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/SelectedChapterChangedRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowParatroopersCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/LobbyHeader.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyInstaller.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyMapStartBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyPlayBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/States/BackgroundStates.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetectionBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetectionRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirectionInstaller.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeRunner.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "packages/effects/Tween/ColorTweenEffect.h"

namespace Client::Runtime::LobbyScene {

namespace {

namespace BTE = BehaviorTree::Engine;

// A paratrooper: a small circle of its colour that fades in where it lands.
struct Paratrooper {
    Engine::Ref<Effects::Effect<>> effect;
    Engine::Ref<Engine::Transform> transform;
};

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

void AddPlayButton(Engine::Transform& canvas) {
    Engine::GameObject& play = Look::Stretched(PlayButtonName, canvas, {0.2f, 0.12f}, {0.8f, 0.2f});
    auto& button = Look::Button(play, "Play", PlayButton, Look::FontSize::Heading);
    auto& tree = play.AddComponent<LobbyPlayBehaviorTree>();
    auto& instruction = play.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = play.AddComponent<BTE::ButtonRunner>();
    runner.m_button = button;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
}

// The lobby's entry as the asset-bundle tree runs it: the map's first showing.
class MapStartEntry final : public IInitLobbyBehaviorTree {
public:
    explicit MapStartEntry(Engine::Ref<LobbyMapStartBehaviorTree> tree) : m_tree(std::move(tree)) {}
    BehaviorTree::NodePtr Execute() override { return Engine::Deref(m_tree, "the map start tree").Execute(); }

private:
    Engine::Ref<LobbyMapStartBehaviorTree> m_tree;
};

// A fade of the map's transition veil between two alphas.
Engine::Ref<Effects::Effect<>> MakeFade(Engine::GameObject& veil, float from, float to) {
    auto& fade = veil.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_canvasGroup = veil.GetComponent<Engine::CanvasGroup>();
    fade.m_from = from;
    fade.m_to = to;
    fade.SetDuration(0.15f);
    return Engine::Ref<Effects::Effect<>>(&fade);
}

// An arrow button at one side of the map, running its tree when pressed.
template <typename Tree>
Tree& AddArrow(Engine::Transform& canvas, const std::string& name, const std::string& text, float x) {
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
    Engine::GameObject& object = Look::Stretched(name, canvas, {0.05f, 0.82f}, {0.95f, 0.88f});
    return Look::Label(object, Look::FontSize::Heading, color);
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    ActivityScenes::UseDispatcherContext(context);
    auto& installer = context.CreateGameObject("LobbyInstaller").AddComponent<LobbyInstaller>();
    // The header draws the lobby's coins counter.
    const LobbyHeader::Parts header = LobbyHeader::Build(context);
    installer.m_softCurrencyView = header.softCurrencyView;
    installer.m_currencyCounterViewState = header.coinsCounter;
    context.AddInstaller(installer);
    context.AddInstaller(context.CreateGameObject("SwipeInstaller").AddComponent<SwipeDirectionInstaller>());
    StartedTree<StandIns::ActivityEntryBehaviorTree>(context.CreateGameObject(Name));
    Engine::GameObject& states = context.CreateGameObject("LobbyStates");
    states.AddComponent<LobbyHexidentsFlyDelayState>();
    states.AddComponent<LobbyInitChapterReadyState>();

    Engine::GameObject& canvasObject = Look::Canvas("LobbyCanvas", nullptr, 0);
    // What a swipe lands on: the map's whole area, drawn clear so the background shows.
    Look::Stretched("SwipeArea", canvasObject.GetTransform(), {0, 0}, {1, 1}).AddComponent<Engine::Image>().SetColor({0, 0, 0, 0});
    Engine::GameObject& islands = Look::Stretched("Islands", canvasObject.GetTransform(), {0, 0.3f}, {1, 0.8f});
    auto& islandsState = islands.AddComponent<IslandsState>();
    Engine::GameObject& hexidents = Look::Stretched("Hexidents", canvasObject.GetTransform(), {0, 0.3f}, {1, 0.8f});
    Engine::GameObject& paratroopers = Look::Stretched("Paratroopers", canvasObject.GetTransform(), {0, 0}, {1, 1});
    const Paratrooper blue = MakeParatrooper(paratroopers.GetTransform(), "Blue", {0.25f, 0.55f, 0.95f, 1});
    const Paratrooper purple = MakeParatrooper(paratroopers.GetTransform(), "Purple", {0.60f, 0.35f, 0.85f, 1});
    const Paratrooper red = MakeParatrooper(paratroopers.GetTransform(), "Red", {0.90f, 0.25f, 0.25f, 1});
    const Paratrooper yellow = MakeParatrooper(paratroopers.GetTransform(), "Yellow", {0.98f, 0.82f, 0.25f, 1});
    AddPlayButton(canvasObject.GetTransform());

    // The chapter panel: the name labels, the progress bar with its percentage, the arrows.
    Engine::Transform& canvas = canvasObject.GetTransform();
    Engine::TextLabel& nameText = AddNameLabel(canvas, ChapterNameName, Look::Palette::Text);
    Engine::TextLabel& lockedText = AddNameLabel(canvas, ChapterLockedName, Look::Palette::TextDim);
    Engine::TextLabel& finishedText = AddNameLabel(canvas, ChapterFinishedName, Look::Palette::Accent);
    Engine::GameObject& progressBar = Look::Stretched(ProgressBarName, canvas, {0.2f, 0.24f}, {0.8f, 0.28f});
    progressBar.AddComponent<Engine::CanvasGroup>();
    Engine::Slider& slider = Look::Bar(progressBar);
    Engine::GameObject& percentObject = Look::Stretched(PercentageName, progressBar.GetTransform(), {0, 0}, {0.55f, 1});
    Engine::TextLabel& percentage = Look::Label(percentObject, Look::FontSize::Small, Look::Palette::Text, Engine::TextAnchor::MiddleRight);
    Engine::GameObject& percentSign = Look::Stretched("PercentSign", progressBar.GetTransform(), {0.55f, 0}, {1, 1});
    Look::Label(percentSign, Look::FontSize::Small, Look::Palette::Text, Engine::TextAnchor::MiddleLeft).SetText("%");
    auto& next = AddArrow<ShowNextChapterBehaviorTree>(canvas, NextArrowName, ">", 0.92f);
    auto& previous = AddArrow<ShowPreviousChapterBehaviorTree>(canvas, PreviousArrowName, "<", 0.08f);
    const Engine::Ref<Engine::Button> nextButton = next.GetGameObject().GetComponent<Engine::Button>();
    const Engine::Ref<Engine::Button> previousButton = previous.GetGameObject().GetComponent<Engine::Button>();
    for (auto* arrow : {&next.m_nextButton, &previous.m_nextButton}) *arrow = nextButton;
    for (auto* arrow : {&next.m_previousButton, &previous.m_previousButton}) *arrow = previousButton;
    // The transition veil: clear, faded in and out between two chapters; presses go through.
    Engine::GameObject& veil = Look::Stretched("TransitionVeil", canvas, {0, 0.3f}, {1, 0.8f});
    Look::Shape(veil, Look::Shapes::Box(), Look::Palette::Background);
    veil.AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f);
    veil.GetComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);

    Engine::GameObject& map = context.CreateGameObject("Map");
    auto& island = map.AddComponent<LoadChapterIslandCommand>();
    island.m_islandsParent = islands.GetTransform();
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
    show.m_showParatroopersCommand = drop;
    auto& chapterView = map.AddComponent<ShowChapterBehaviorTree>();
    chapterView.m_disableCache = true;
    chapterView.m_chapterNameText = nameText;
    chapterView.m_chapterNameLockedText = lockedText;
    chapterView.m_chapterNameFinishedText = finishedText;
    chapterView.m_hexidentsParent = hexidents;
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
    chapterRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<int>>(&chapterView);
    chapterRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&map.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    Engine::GameObject& progressObject = context.CreateGameObject("ChapterProgress");
    auto& progress = progressObject.AddComponent<ShowChapterProgressBehaviorTree>();
    progress.m_slider = slider;
    auto& fill = progressObject.AddComponent<SliderFillEffect>();
    fill.m_target = slider;
    progress.m_chapterProgressFillEffect = fill;
    auto& counter = progressObject.AddComponent<Effects::Tween::TextCounterEffect>();
    counter.m_target = percentage;
    progress.m_textProgressEffect = counter;
    progress.m_chapterProgressBarEffect = MakeFade(progressBar, 0.7f, 1.0f);
    auto& progressRunner = progressObject.AddComponent<ChapterProgressChangedRunner>();
    progressRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&progress);
    progressRunner.m_runInstruction =
        Engine::Ref<BTE::BehaviorTreeRunInstruction>(&progressObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    auto& start = map.AddComponent<LobbyMapStartBehaviorTree>();
    start.m_showChapterBehaviorTree = chapterView;
    start.m_nextButton = nextButton;
    start.m_previousButton = previousButton;

    // The lobby's start: the chapters again after another activity, every theme, then the
    // map's first showing (the entry until the lobby's entry sequence exists).
    Engine::GameObject& chaptersInLobby = context.CreateGameObject("LoadChaptersInLobby");
    auto& assetBundles = chaptersInLobby.AddComponent<LoadAssetBundlesBehaviorTree>();
    assetBundles.m_initLobbyBehaviorTree = std::make_shared<MapStartEntry>(Engine::Ref<LobbyMapStartBehaviorTree>(&start));
    auto& loadInLobby = StartedTree<LoadChaptersInLobbyBehaviorTree>(chaptersInLobby);
    loadInLobby.m_loadChaptersBehaviorTree = chaptersInLobby.AddComponent<LoadChaptersBehaviorTree>();
    loadInLobby.m_loadAssetBundlesBehaviorTree = assetBundles;
    start.m_loadChapterIslandCommand = island;

    Engine::GameObject& detector = context.CreateGameObject("SwipeDetector");
    auto& detection = detector.AddComponent<SwipeDetection>();
    detection.m_targetCanvas = canvasObject.GetComponent<Engine::Canvas>();
    detector.SetActive(false);
    Engine::GameObject& swipe = context.CreateGameObject("SwipeDetection");
    auto& detectionTree = swipe.AddComponent<SwipeDetectionBehaviorTree>();
    detectionTree.m_swipeDetection = detection;
    auto& detectionRunner = swipe.AddComponent<SwipeDetectionRunner>();
    detectionRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&detectionTree);
    detectionRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&swipe.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    Engine::GameObject& chapterSwipe = context.CreateGameObject("SwipeChapter");
    auto& swipeTree = chapterSwipe.AddComponent<SwipeChapterBehaviorTree>();
    swipeTree.m_disableCache = true;
    swipeTree.m_showNextChapterBehaviorTree = next;
    swipeTree.m_showPreviousChapterBehaviorTree = previous;
    auto& swipeRunner = chapterSwipe.AddComponent<SwipeRunner>();
    swipeRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<SwipeDirection>>(&swipeTree);
    swipeRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&chapterSwipe.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LobbyScene
