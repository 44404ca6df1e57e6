/*
 * Builds the dispatcher's scene, a single object whose tree is made by StartedTree, and enters
 * that builder in the scene table, so AddBuilder must run before the table is asked to build this
 * scene.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherScene.h"

#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

namespace Client::Runtime::WeeklyQuestsDispatcherScene {

void Build(::Engine::SceneBuildContext& context) { StartedTree<WeeklyQuestsDispatcherBehaviorTree>(context.CreateGameObject("WeeklyQuestsDispatcher")); }

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(BootstrapScenes::WeeklyQuestsDispatcher, Build); }

} // namespace Client::Runtime::WeeklyQuestsDispatcherScene
