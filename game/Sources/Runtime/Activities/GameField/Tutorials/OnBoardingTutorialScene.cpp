#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialScene.h"

#include "engine/Render/LineRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialTrees.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::Engine::BehaviorTreeRunInstruction;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;
using BehaviorTree::Engine::ComponentBehaviorTree;

template <typename TRunner>
TRunner& AddRunner(Engine::GameObject& object, ComponentBehaviorTree<>& tree) {
    auto& instruction = object.AddComponent<BehaviorTreeYieldInstruction>();
    auto& runner = object.AddComponent<TRunner>();
    runner.m_tree = Engine::Ref<ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
    return runner;
}

} // namespace

void OnBoardingTutorialScene::Build(Engine::SceneBuildContext& context) {
    context.SetParentContext(OnBoardingTutorial::GameFieldSceneName);

    Engine::GameObject& root = context.CreateGameObject("OnBoardingTutorial");
    Engine::GameObject& line = context.CreateGameObject("Line", &root.GetTransform());
    auto& polyline = line.AddComponent<Engine::LineRenderer>();
    polyline.SetStartWidth(0.1f);
    polyline.SetEndWidth(0.1f);
    line.SetActive(false);
    Engine::GameObject& arrow = context.CreateGameObject("Arrow", &root.GetTransform());
    auto& command = root.AddComponent<CreateOnBoardingTutorialLineCommand>();
    command.m_lineRenderer = Engine::Ref<Engine::LineRenderer>(&polyline);
    command.m_arrowObject = Engine::Ref<Engine::Transform>(&arrow.GetTransform());
    const Engine::Ref<CreateOnBoardingTutorialLineCommand> commandRef(&command);

    Engine::GameObject& start = context.CreateGameObject("StartOnBoardingTutorial", &root.GetTransform());
    auto& startTree = start.AddComponent<StartOnBoardingTutorialBehaviorTree>();
    startTree.m_createOnBoardingTutorialLineCommand = commandRef;
    AddRunner<BehaviorTree::Engine::StartRunner>(start, startTree);

    Engine::GameObject& pass = context.CreateGameObject("PassOnBoardingTutorial", &root.GetTransform());
    auto& passTree = pass.AddComponent<PassOnBoardingTutorialBehaviorTree>();

    Engine::GameObject& check = context.CreateGameObject("CheckPassOnBoardingTutorial", &root.GetTransform());
    auto& checkTree = check.AddComponent<CheckPassOnBoardingTutorialBehaviorTree>();
    checkTree.m_passOnBoardingTutorialBehaviorTree = Engine::Ref<PassOnBoardingTutorialBehaviorTree>(&passTree);
    checkTree.m_createOnBoardingTutorialLineCommand = commandRef;
    AddRunner<CheckPassOnBoardingTutorialRunner>(check, checkTree);

    Engine::GameObject& unload = context.CreateGameObject("UnloadOnBoardingTutorialChecker", &root.GetTransform());
    auto& unloadTree = unload.AddComponent<UnloadOnBoardingTutorialCheckerBehaviorTree>();
    AddRunner<BehaviorTree::Engine::StartRunner>(unload, unloadTree);
}

void OnBoardingTutorialScene::AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    table.SetBuilder(OnBoardingTutorial::SceneName, Build);
}

} // namespace Client::Runtime
