#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueLeaderboardCheckerScene.h"

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueChangesDispatcher.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

namespace Client::Runtime::LeagueLeaderboardCheckerScene {

void Build(::Engine::SceneBuildContext& context) {
    context.CreateGameObject("LeaderboardLeagueChangesDispatcher").AddComponent<LeaderboardLeagueChangesDispatcher>();
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(BootstrapScenes::LeagueLeaderboardChecker, Build); }

} // namespace Client::Runtime::LeagueLeaderboardCheckerScene
