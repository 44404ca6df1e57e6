#include "packages/behaviortree-engine/Extensions/Scenes/SetSceneActive.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/SceneManager.h"

namespace BehaviorTree::Engine {

namespace {
NodeStatus Activate(const ::Engine::Scene& scene) {
    ::Engine::SceneManager::Current().SetActiveScene(scene);
    return NodeStatus::Success;
}
NodeStatus ActivateByName(const std::string& name) {
    ::Engine::SceneManager& scenes = ::Engine::SceneManager::Current();
    scenes.SetActiveScene(scenes.GetSceneByName(name));
    return NodeStatus::Success;
}
} // namespace

NodeStatus SetSceneActive::Execute() { return ActivateByName(m_scene); }

NodeStatus SetSceneStateActive::Execute() { return ActivateByName(::Engine::Deref(m_sceneName, "Scene name property").Value()); }

NodeStatus SetSceneInstanceActive::Execute() { return Activate(m_scene); }

NodeStatus SetSceneInstanceStateActive::Execute() { return Activate(::Engine::Deref(m_scene, "Scene property").Value()); }

} // namespace BehaviorTree::Engine
