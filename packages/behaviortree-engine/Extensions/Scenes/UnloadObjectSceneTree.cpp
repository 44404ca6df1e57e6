#include "packages/behaviortree-engine/Extensions/Scenes/UnloadObjectSceneTree.h"

#include "packages/behaviortree-engine/Extensions/Scenes/EngineSceneExtensions.h"

namespace BehaviorTree::Engine {

NodePtr UnloadObjectSceneTree::Build() { return EngineSceneExtensions::UnloadAsNode(GetScene()); }

} // namespace BehaviorTree::Engine
