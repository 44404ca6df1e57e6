#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The builders of the scene "ActivityDispatcher" and of "DebugInfo".
namespace Client::Runtime::ActivityScenes {

// "ActivityDispatcher": the dispatcher tree on a yield instruction that ticks it at the end
// of every frame, kept running by a DispatcherLoopRunner; the two request states, the three
// commands and ActivityDispatcherInstaller.
void BuildActivityDispatcher(Engine::SceneBuildContext& context);
// "DebugInfo": an empty stand-in in the dispatcher's context until the debug overlay exists.
void BuildDebugInfo(Engine::SceneBuildContext& context);

// Sets the builders of "ActivityDispatcher" and "DebugInfo".
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::ActivityScenes
