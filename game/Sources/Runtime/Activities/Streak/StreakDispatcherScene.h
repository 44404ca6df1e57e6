#pragma once

#include "engine/Scenes/SceneRegistry.h"

namespace BehaviorTree::Engine::Assets {
class GameSceneTable;
}

namespace Client::Runtime::StreakDispatcherScene {

// "StreakDispatcher": one object with the streak dispatcher's tree, started once when the scene loads and
// run for as long as the scene stays (the whole run). Its services come from the application
// context.
void Build(::Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::StreakDispatcherScene
