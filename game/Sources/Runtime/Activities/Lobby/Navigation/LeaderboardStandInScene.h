#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// "Activity_Leaderboard" until the league screen is built: a canvas between the map and the
// navigation bar with a panel titled "League" and its "Close". Opened, it marks the league's
// tutorial as shown (FeatureShownMark), as the league screen will.
namespace Client::Runtime::LeaderboardStandInScene {

inline constexpr const char* Name = "Activity_Leaderboard";
inline constexpr const char* PanelName = "LeaguePanel";

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LeaderboardStandInScene
