#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The scene "ActivityDispatcher" and what the activity scenes need of it.
namespace Client::Runtime::ActivityScenes {

inline constexpr const char* DispatcherScene = "ActivityDispatcher";

// Every activity scene's builder calls this: its context's parent becomes the dispatcher
// scene's, so its components resolve the dispatcher's commands and states (and, through it,
// the application's).
void UseDispatcherContext(Engine::SceneBuildContext& context);

// "ActivityDispatcher": the dispatcher tree on a yield instruction that ticks it at the end
// of every frame, kept running by a DispatcherLoopRunner; the two request states, the three
// commands and ActivityDispatcherInstaller.
void BuildActivityDispatcher(Engine::SceneBuildContext& context);
// "DebugInfo": an empty stand-in in the dispatcher's context until the debug overlay exists.
void BuildDebugInfo(Engine::SceneBuildContext& context);

// Sets the builders of "ActivityDispatcher" and "DebugInfo".
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::ActivityScenes
