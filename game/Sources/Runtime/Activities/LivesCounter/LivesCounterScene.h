#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The long-lived asset scene "LivesCounter": the lives' regeneration tree, started when the
// scene starts and running until the application ends.
namespace Client::Runtime::LivesCounterScene {

inline constexpr const char* Name = "LivesCounter";

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LivesCounterScene
