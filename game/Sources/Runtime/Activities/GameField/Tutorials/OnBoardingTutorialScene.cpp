/*
 * Assembles the onboarding scene in code: the hidden arrow, the command that draws it, and the
 * trees that start, check, pass and unload the tutorial. One command instance is shared by the
 * start and check trees, so both act on the same arrow and remembered pair. Objects are created
 * before whatever refers to them, which fixes the order of the blocks in Build.
 */
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialScene.h"

#include <cmath>
#include <numbers>

#include "engine/Math/Quaternion.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialTrees.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::Engine::BehaviorTreeRunInstruction;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;
using BehaviorTree::Engine::ComponentBehaviorTree;

// In world units (a cell's side is 1).
constexpr float LineWidth = 0.14f;
constexpr float HeadLength = 0.75f;
constexpr float HeadWidth = 0.5f;

// Puts an instruction and a runner on one object and ties both to the tree. The instruction comes
// first because the runner needs a reference to it.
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
    auto& polyline = Look::WorldLine(line, LineWidth, Look::Palette::Arrow, Look::BoardOrder::Overlay);
    // Stays off until DrawLine has a curve to show and activates this object.
    line.SetActive(false);
    // The head goes with the curve: hidden while the curve is, never left at the origin.
    Engine::GameObject& arrow = context.CreateGameObject("Arrow", &line.GetTransform());
    Engine::GameObject& head = context.CreateGameObject("Head", &arrow.GetTransform());
    // The command turns the head to the last segment's angle plus 30°; the triangle (pointing
    // up) is turned back to point 30° below the head's x axis, so it points along the curve,
    // and moved back so its tip is the head's place.
    const float radians = -30.0f * std::numbers::pi_v<float> / 180.0f;
    const float tip = 0.43f * HeadLength; // the look's triangle: its tip 0.43 above its middle
    // The tip length is 0.43 * 0.75 = 0.3225, which gives an offset of about (-0.279, 0.161);
    // going 0.3225 from there at -30° leads back to the parent's origin.
    head.GetTransform().SetLocalPosition({-tip * std::cos(radians), -tip * std::sin(radians), 0.0f});
    // The triangle points up, at 90°; 90 - 120 = -30, and the 30° added by DrawLine brings it to
    // the segment's own angle.
    head.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, -120.0f));
    Look::WorldShape(head, Look::Shapes::Triangle(), Look::Palette::Arrow, HeadLength, Look::BoardOrder::Overlay + 1);
    // Set after WorldShape so that this scale is the one that stays. The y scale must remain
    // HeadLength, since the tip offset above is computed from it.
    head.GetTransform().SetLocalScale({HeadWidth, HeadLength, 1.0f}); // slender, so its tip reads
    // Sits on the root and not on the line's object, which is switched off whenever no arrow is
    // shown.
    auto& command = root.AddComponent<CreateOnBoardingTutorialLineCommand>();
    command.m_lineRenderer = Engine::Ref<Engine::LineRenderer>(&polyline);
    command.m_arrowObject = Engine::Ref<Engine::Transform>(&arrow.GetTransform());
    const Engine::Ref<CreateOnBoardingTutorialLineCommand> commandRef(&command);

    Engine::GameObject& start = context.CreateGameObject("StartOnBoardingTutorial", &root.GetTransform());
    auto& startTree = start.AddComponent<StartOnBoardingTutorialBehaviorTree>();
    startTree.m_createOnBoardingTutorialLineCommand = commandRef;
    AddRunner<BehaviorTree::Engine::StartRunner>(start, startTree);

    Engine::GameObject& pass = context.CreateGameObject("PassOnBoardingTutorial", &root.GetTransform());
    // Gets no runner here; the check tree receives a reference to it instead.
    auto& passTree = pass.AddComponent<PassOnBoardingTutorialBehaviorTree>();

    Engine::GameObject& check = context.CreateGameObject("CheckPassOnBoardingTutorial", &root.GetTransform());
    auto& checkTree = check.AddComponent<CheckPassOnBoardingTutorialBehaviorTree>();
    checkTree.m_passOnBoardingTutorialBehaviorTree = Engine::Ref<PassOnBoardingTutorialBehaviorTree>(&passTree);
    checkTree.m_createOnBoardingTutorialLineCommand = commandRef;
    // Uses a runner type of its own, where the start and unload trees share StartRunner.
    AddRunner<CheckPassOnBoardingTutorialRunner>(check, checkTree);

    Engine::GameObject& unload = context.CreateGameObject("UnloadOnBoardingTutorialChecker", &root.GetTransform());
    auto& unloadTree = unload.AddComponent<UnloadOnBoardingTutorialCheckerBehaviorTree>();
    AddRunner<BehaviorTree::Engine::StartRunner>(unload, unloadTree);
}

void OnBoardingTutorialScene::AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    // Build needs no instance, so the function itself is registered under the scene's name.
    table.SetBuilder(OnBoardingTutorial::SceneName, Build);
}

} // namespace Client::Runtime
