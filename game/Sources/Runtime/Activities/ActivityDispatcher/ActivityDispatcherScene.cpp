/*
 * Wires the dispatcher scene by hand: one object carries the request states, commands and
 * installer, another the tree with the instruction that ticks it and the runner that starts it.
 * The two objects are joined only by references to the same request states. AddBuilders hands the
 * build functions to the scene table.
 */
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherScene.h"

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherInstaller.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/DispatcherLoopRunner.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/MainActivityDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugInfoScene.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/DebugMenuInstaller.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/HapticDebugClassInstaller.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/State/DispatcherRequestStates.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::ActivityScenes {

void BuildActivityDispatcher(Engine::SceneBuildContext& context) {
    using BehaviorTree::Engine::BehaviorTreeYieldInstruction;

    Engine::GameObject& requests = context.CreateGameObject("ActivityRequests");
    // The commands and the tree must refer to these same two objects, or a request would never
    // reach the branch that serves it.
    auto& reload = requests.AddComponent<ReloadActivityState>();
    auto& unload = requests.AddComponent<UnloadActivityState>();
    // This command gets no request state: the tree has no load request and compares the current
    // activity with the last loaded one instead.
    auto& loadCommand = requests.AddComponent<LoadNextActivityCommand>();
    auto& unloadCommand = requests.AddComponent<UnloadActivityCommand>();
    unloadCommand.m_unloadActivityState = Engine::Ref<UnloadActivityState>(&unload);
    auto& reloadCommand = requests.AddComponent<ReloadCurrentActivityCommand>();
    reloadCommand.m_reloadActivityState = Engine::Ref<ReloadActivityState>(&reload);

    auto& installer = requests.AddComponent<ActivityDispatcherInstaller>();
    installer.m_loadNextActivityCommand = Engine::Ref<LoadNextActivityCommand>(&loadCommand);
    installer.m_reloadCurrentActivityCommand = Engine::Ref<ReloadCurrentActivityCommand>(&reloadCommand);
    installer.m_unloadActivityCommand = Engine::Ref<UnloadActivityCommand>(&unloadCommand);
    // This installer is a component of the scene, with its references already set; the two cheat
    // installers below belong to no scene object.
    context.AddInstaller(installer);
    // The general and haptic cheat pages, in the menu for the whole run.
    context.AddInstaller(std::make_shared<Client::Cheats::DebugMenuInstaller>());
    context.AddInstaller(std::make_shared<Client::Cheats::HapticDebugClassInstaller>());

    Engine::GameObject& dispatcher = context.CreateGameObject("MainActivityDispatcher");
    auto& tree = dispatcher.AddComponent<MainActivityDispatcherBehaviorTree>();
    tree.m_reloadActivityState = Engine::Ref<ReloadActivityState>(&reload);
    tree.m_unloadActivityState = Engine::Ref<UnloadActivityState>(&unload);
    auto& instruction = dispatcher.AddComponent<BehaviorTreeYieldInstruction>();
    instruction.m_updateType = BehaviorTreeYieldInstruction::UpdateType::EndOfFrame;
    // The tree's root never succeeds, so this restart is not what drives the passes; a run ended
    // by a raise is picked up by DispatcherLoopRunner.
    instruction.RestartWhenCompleted = true;
    auto& runner = dispatcher.AddComponent<DispatcherLoopRunner>();
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
}

void BuildDebugInfo(Engine::SceneBuildContext& context) { Client::Cheats::DebugInfoScene::Build(context); }

// Nothing is built here: the table receives the functions under the scene names and needs them
// before either scene is built.
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    table.SetBuilder(DispatcherScene, BuildActivityDispatcher);
    table.SetBuilder(Client::Cheats::DebugInfoScene::Name, BuildDebugInfo);
}

} // namespace Client::Runtime::ActivityScenes
