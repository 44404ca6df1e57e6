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
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowParatroopersCommand.h"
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

} // namespace

void Build(Engine::SceneBuildContext& context) {
    ActivityScenes::UseDispatcherContext(context);
    context.AddInstaller(std::make_shared<LobbyInstaller>());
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
    auto& start = StartedTree<LobbyMapStartBehaviorTree>(map);
    start.m_loadChapterIslandCommand = island;
    start.m_showChapterAnimationCommand = animation;
    start.m_showHexidentsCommand = show;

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
    // The chapter swipe tree comes with the chapter browsing; until then the runner has none.
    Engine::GameObject& chapterSwipe = context.CreateGameObject("SwipeChapter");
    chapterSwipe.AddComponent<SwipeRunner>().m_runInstruction =
        Engine::Ref<BTE::BehaviorTreeRunInstruction>(&chapterSwipe.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LobbyScene
