/*
 * Assembles the scene in code: one object with the changes dispatcher, and one that holds the
 * bots' tree together with what starts it. AddBuilder ties Build to the scene's name in the scene
 * table.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueLeaderboardCheckerScene.h"

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueChangesDispatcher.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueLeaderboardBotsPromotionBehaviorTree.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime::LeagueLeaderboardCheckerScene {

void Build(::Engine::SceneBuildContext& context) {
    namespace BTE = BehaviorTree::Engine;
    context.CreateGameObject("LeaderboardLeagueChangesDispatcher").AddComponent<LeaderboardLeagueChangesDispatcher>();
    ::Engine::GameObject& bots = context.CreateGameObject("LeagueLeaderboardBotsPromotion");
    auto& tree = bots.AddComponent<LeagueLeaderboardBotsPromotionBehaviorTree>();
    auto& runner = bots.AddComponent<BTE::StartRunner>();
    // The runner gets its tree and its run instruction by explicit Refs; both are components of
    // the same object as the runner. A tree of another type can take this place as long as it
    // derives from ComponentBehaviorTree<>.
    runner.m_tree = ::Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = ::Engine::Ref<BTE::BehaviorTreeRunInstruction>(&bots.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(BootstrapScenes::LeagueLeaderboardChecker, Build); }

} // namespace Client::Runtime::LeagueLeaderboardCheckerScene
