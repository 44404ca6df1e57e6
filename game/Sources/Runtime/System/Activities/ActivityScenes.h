#pragma once

#include "engine/Scenes/SceneRegistry.h"

// The scene "ActivityDispatcher" as the activity scenes see it (its builders: ActivityDispatcherScene.h).
namespace Client::Runtime::ActivityScenes {

inline constexpr const char* DispatcherScene = "ActivityDispatcher";

// Every activity scene's builder calls this: its context's parent becomes the dispatcher
// scene's, so its components resolve the dispatcher's commands and states (and, through it,
// the application's).
void UseDispatcherContext(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::ActivityScenes
