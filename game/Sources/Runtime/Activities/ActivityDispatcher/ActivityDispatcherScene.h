#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The builders of the scene "ActivityDispatcher" and of "DebugInfo".
namespace Client::Runtime::ActivityScenes {

// "ActivityDispatcher": the dispatcher tree on a yield instruction that ticks it at the end
// of every frame, kept running by a DispatcherLoopRunner; the two request states, the three
// commands and ActivityDispatcherInstaller; the installers of the general and haptic cheat
// pages (the scene lives for the run and is made after the start-up download set the switch).
void BuildActivityDispatcher(Engine::SceneBuildContext& context);
// "DebugInfo": the level overlay and the level pages (Cheats/DebugInfoScene.h).
void BuildDebugInfo(Engine::SceneBuildContext& context);

// Sets the builders of "ActivityDispatcher" and "DebugInfo".
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::ActivityScenes
