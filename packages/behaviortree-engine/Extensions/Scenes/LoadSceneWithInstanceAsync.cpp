/*
 * Loads a scene and captures the opened instance by listening to the scene-loaded event. Both node
 * kinds connect in OnStart, match events by name, store the scene and disconnect. They differ in
 * sharing: the BaseLoadSceneWithInstanceAsync family claims handles in one application-wide set,
 * while the property-named node ignores that set.
 */
#include "packages/behaviortree-engine/Extensions/Scenes/LoadSceneWithInstanceAsync.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace BehaviorTree::Engine {

namespace {
// Kept in the application context: scene handles are numbered per runtime.
struct ClaimedSceneHandles {
    std::unordered_set<int> handles;
};
} // namespace

std::unordered_set<int>& BaseLoadSceneWithInstanceAsync::SceneHandleHash() {
    ::Engine::DiContainer& application = ::Engine::Runtime::Current().ApplicationContext();
    std::shared_ptr<ClaimedSceneHandles> claimed = application.TryResolve<ClaimedSceneHandles>();
    // Created on first use and bound, so later calls find the same set. The returned reference
    // relies on the container keeping the object alive after the local pointer is gone.
    if (!claimed) {
        claimed = std::make_shared<ClaimedSceneHandles>();
        application.BindInstance(claimed);
    }
    return claimed->handles;
}

void BaseLoadSceneWithInstanceAsync::OnStart() {
    // Connected before the load starts, so an event raised while it is starting is not missed. The
    // handler captures this, so the subscription must not outlive the node.
    m_loaded = ::Engine::SceneManager::Current().SceneLoaded.Connect(
        [this](::Engine::Scene scene, ::Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    BaseSceneAsyncAction::OnStart();
}

void BaseLoadSceneWithInstanceAsync::OnEnd() {
    BaseSceneAsyncAction::OnEnd();
    // After a match the connection is already cut; this covers a run that ends without one.
    m_loaded.Disconnect();
}

void BaseLoadSceneWithInstanceAsync::OnSceneLoaded(const ::Engine::Scene& scene, ::Engine::LoadSceneMode) {
    if (scene.Name() != SceneName()) return;
    // insert reports false for a handle already in the set. If two nodes wait for the same name
    // and handle 7 arrives, the first handler claims it and the second returns here, still
    // connected for the next instance. The name test comes first so that unrelated scenes are
    // never claimed.
    if (!SceneHandleHash().insert(scene.Handle()).second) return;
    ::Engine::Deref(m_scene, "Scene property").SetValue(scene);
    // Stops later loads of the same name from overwriting the stored scene.
    m_loaded.Disconnect();
}

LoadSceneWithInstanceAsync::LoadSceneWithInstanceAsync(std::string sceneName, ScenePropertyPtr scene,
                                                       ::Engine::LoadSceneMode sceneMode, SceneOperationProperty process)
    : BaseLoadSceneWithInstanceAsync(std::move(scene), std::move(process)), m_sceneMode(sceneMode),
      m_sceneName(std::move(sceneName)) {}

LoadSceneWithInstanceAsync::LoadSceneWithInstanceAsync(std::string sceneName, Out<::Engine::Scene> scene,
                                                       ::Engine::LoadSceneMode sceneMode, SceneOperationProperty process)
    : LoadSceneWithInstanceAsync(std::move(sceneName), ScenePropertyPtr(scene.Produce()), sceneMode,
                                 std::move(process)) {}

SceneOperation LoadSceneWithInstanceAsync::Create() {
    return Checked(::Engine::SceneManager::Current().LoadSceneAsync(m_sceneName, m_sceneMode), "Loading", m_sceneName);
}

void LoadSceneWithInstanceFromPropertyAsync::OnStart() {
    m_loaded = ::Engine::SceneManager::Current().SceneLoaded.Connect(
        [this](::Engine::Scene scene, ::Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    BaseLoadSceneAsync::OnStart();
}

void LoadSceneWithInstanceFromPropertyAsync::OnEnd() {
    BaseLoadSceneAsync::OnEnd();
    m_loaded.Disconnect();
}

std::string LoadSceneWithInstanceFromPropertyAsync::SceneName() const {
    return ::Engine::Deref(m_sceneName, "Scene name property").Value();
}

void LoadSceneWithInstanceFromPropertyAsync::OnSceneLoaded(const ::Engine::Scene& scene, ::Engine::LoadSceneMode) {
    // The name is read again here, so a property changed since OnStart changes which scene
    // matches. With no claim made, two such nodes waiting for one name can both store the same
    // instance.
    if (scene.Name() != SceneName()) return;
    ::Engine::Deref(m_scene, "Scene property").SetValue(scene);
    m_loaded.Disconnect();
}

} // namespace BehaviorTree::Engine
