/*
 * Wraps the unload of one named scene in a tree; the loader is dereferenced during Build, so the
 * owner or Inject has to have set it before.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/AssetSceneTrees.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"

namespace Client::Runtime {

void UnloadAssetSceneBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr UnloadAssetSceneBehaviorTree::Build() {
    return ::Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(m_sceneName);
}

} // namespace Client::Runtime
