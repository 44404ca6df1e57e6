/*
 * Looks a scene up by name in the scene manager's list at each check and reports whether it is
 * loaded.
 */
#include "packages/behaviortree-engine/Extensions/Scenes/IsSceneLoadedByName.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/SceneManager.h"

namespace BehaviorTree::Engine {

bool BaseIsSceneLoadedByName::Check() {
    const ::Engine::SceneManager& scenes = ::Engine::SceneManager::Current();
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        const ::Engine::Scene scene = scenes.GetSceneAt(index);
        // The first match decides: if it is still loading, the answer is false even when a later
        // scene of that name is loaded.
        if (scene.Name() == SceneName()) return scene.IsLoaded();
    }
    return false;
}

std::string IsSceneLoadedByNameState::SceneName() const { return ::Engine::Deref(m_scene, "Scene name property").Value(); }

} // namespace BehaviorTree::Engine
