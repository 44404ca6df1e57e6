/*
 * Gives the dispatcher tree an object of its own and registers that construction under the
 * bootstrap scene's name. The table has to receive the builder through AddBuilder before the scene
 * can be built with it.
 */
#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherScene.h"

#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

namespace Client::Runtime::StreakDispatcherScene {

void Build(::Engine::SceneBuildContext& context) { StartedTree<StreakDispatcherBehaviorTree>(context.CreateGameObject("StreakDispatcher")); }

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(BootstrapScenes::StreakDispatcher, Build); }

} // namespace Client::Runtime::StreakDispatcherScene
