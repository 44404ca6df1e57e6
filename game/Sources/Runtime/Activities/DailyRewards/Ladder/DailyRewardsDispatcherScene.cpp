/*
 * Registers the builder of the daily-rewards dispatcher scene, which creates a single object
 * carrying the reset-checking tree.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Ladder/DailyRewardsDispatcherScene.h"

#include "game/Sources/Runtime/Activities/DailyRewards/Ladder/CheckDailyRewardsResetClaimedRewardsTree.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

namespace Client::Runtime::DailyRewardsDispatcherScene {

void Build(::Engine::SceneBuildContext& context) {
    StartedTree<CheckDailyRewardsResetClaimedRewardsTree>(context.CreateGameObject(TreeObject));
}

// Build is handed over as a function and not called here, so nothing is created until the table
// uses it.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(BootstrapScenes::DailyRewardsDispatcher, Build); }

} // namespace Client::Runtime::DailyRewardsDispatcherScene
