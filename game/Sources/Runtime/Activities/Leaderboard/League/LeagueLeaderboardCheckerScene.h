#pragma once

#include "engine/Scenes/SceneRegistry.h"

namespace BehaviorTree::Engine::Assets {
class GameSceneTable;
}

namespace Client::Runtime::LeagueLeaderboardCheckerScene {

// "LeagueLeaderboardChecker": the league's long-lived scene, loaded by the dispatcher loader
// at start-up after the table exists; it holds the table's saver
// (LeaderboardLeagueChangesDispatcher) and the bots' loop for the whole run
// (LeagueLeaderboardBotsPromotionBehaviorTree on a start runner), whose services come from the
// application context.
void Build(::Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LeagueLeaderboardCheckerScene
