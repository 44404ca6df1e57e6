/*
 * Builds the tree behind a feature button, which loads the scene named in m_sceneName unless it is
 * already open.
 */
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"

namespace Client::Runtime::FeatureStandIns {

void OpenFeatureStandInBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr OpenFeatureStandInBehaviorTree::Build() {
    // The name and the loader are read at the build, so both must be set before it.
    return OpenScenes::LoadUnlessOpen(m_sceneName, Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadScene(m_sceneName));
}

} // namespace Client::Runtime::FeatureStandIns
