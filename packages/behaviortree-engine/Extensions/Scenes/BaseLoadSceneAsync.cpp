/*
 * Starts a load by name on the current scene manager and passes the operation through Checked,
 * which logs a null one.
 */
#include "packages/behaviortree-engine/Extensions/Scenes/BaseLoadSceneAsync.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/SceneManager.h"

namespace BehaviorTree::Engine {

SceneOperation BaseLoadSceneAsync::Create() {
    // One read serves both the load and the error text.
    const std::string name = SceneName();
    return Checked(::Engine::SceneManager::Current().LoadSceneAsync(name, m_sceneMode), "Loading", name);
}

std::string LoadSceneFromPropertyAsync::SceneName() const { return ::Engine::Deref(m_scene, "Scene name property").Value(); }

} // namespace BehaviorTree::Engine
