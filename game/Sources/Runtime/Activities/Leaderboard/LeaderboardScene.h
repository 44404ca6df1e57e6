#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The leaderboard scene "Activity_Leaderboard" that the Leaderboard tab opens: the running
// league as a list around the player.
namespace Client::Runtime::LeaderboardScene {

inline constexpr const char* Name = "Activity_Leaderboard";
inline constexpr int SortingOrder = 3; // over the map, under the navigation bar and the header
inline constexpr const char* TitleText = "League";
inline constexpr const char* TimeIsOverText = "League ended";
inline constexpr const char* PromotionSeparatorText = "Promotion zone";
inline constexpr const char* DemotionSeparatorText = "Demotion zone";
inline constexpr const char* InfoButtonText = "i";
inline constexpr const char* CloseInfoText = "Close";

// On a hit-tested canvas: the popup's contents (title, countdown, time-is-over, info button,
// the top-three panel, the list's scroll view with its content, the pinned copies of the
// player's row and the dummy row), the separators' holder, the input blocker, the info popup
// with its close, the tutorial object and the inactive row template; each row carries its
// init and label commands, its highlight and its zone tooltip (tapped: hidden). The trees:
// InitLeaderboardBehaviorTree on a start runner, CreateLeagueLeaderboardBehaviorTree, the
// countdown on a start runner, the info trees on their buttons, the clearing and restart
// trees, the move with its effects, the league's end (LeagueEndLook: reward panel, outcome
// screens, the end check's runner that the popup tree starts); LeaderboardInstaller binds the row factory and the
// scrolling state. Every tree that must see a changed table is rebuilt at each run.
void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LeaderboardScene
