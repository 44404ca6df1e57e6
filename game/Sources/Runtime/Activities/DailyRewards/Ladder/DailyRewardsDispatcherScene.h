#pragma once

#include "engine/Scenes/SceneRegistry.h"

namespace BehaviorTree::Engine::Assets {
class GameSceneTable;
}

namespace Client::Runtime::DailyRewardsDispatcherScene {

inline constexpr const char* TreeObject = "CheckDailyRewardsResetClaimedRewards";

// "DailyRewardsDispatcher": one object with CheckDailyRewardsResetClaimedRewardsTree, started
// once when the scene loads and ticked every frame for as long as the scene stays (the whole
// run). Its services come from the application context.
void Build(::Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::DailyRewardsDispatcherScene
