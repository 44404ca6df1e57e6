/*
 * Creates the object that carries the lives' regeneration tree and registers that step under the
 * scene's name, so that a table which has been through AddBuilder can build the scene.
 */
#include "game/Sources/Runtime/Activities/LivesCounter/LivesCounterScene.h"

#include "game/Sources/Runtime/Activities/LivesCounter/UpdatePlayerLivesBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"

namespace Client::Runtime::LivesCounterScene {

void Build(Engine::SceneBuildContext& context) { StartedTree<UpdatePlayerLivesBehaviorTree>(context.CreateGameObject("UpdatePlayerLives")); }

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LivesCounterScene
