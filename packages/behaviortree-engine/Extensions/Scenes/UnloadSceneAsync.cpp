#include "packages/behaviortree-engine/Extensions/Scenes/UnloadSceneAsync.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/SceneManager.h"

namespace BehaviorTree::Engine {

namespace {
SceneOperation UnloadByName(const std::string& name) {
    return ::Engine::SceneManager::Current().UnloadSceneAsync(std::string_view(name));
}
SceneOperation UnloadInstance(const ::Engine::Scene& scene) { return ::Engine::SceneManager::Current().UnloadSceneAsync(scene); }
} // namespace

SceneOperation UnloadSceneByNameAsync::Create() { return Checked(UnloadByName(m_sceneName), "Unloading", m_sceneName); }

SceneOperation UnloadSceneByPropertyNameAsync::Create() {
    const std::string name = ::Engine::Deref(m_sceneName, "Scene name property").Value();
    return Checked(UnloadByName(name), "Unloading", name);
}

SceneOperation UnloadSceneByInstanceAsync::Create() {
    return Checked(UnloadInstance(m_sceneInstance), "Unloading", m_sceneInstance.Name());
}

SceneOperation UnloadSceneByPropertyInstanceAsync::Create() {
    const ::Engine::Scene scene = ::Engine::Deref(m_sceneInstance, "Scene property").Value();
    return Checked(UnloadInstance(scene), "Unloading", scene.Name());
}

} // namespace BehaviorTree::Engine
