#include "packages/behaviortree-engine/Runners/Scenes/SceneRunners.h"

#include "engine/Scenes/SceneManager.h"

namespace BehaviorTree::Engine {

// A copy gets its own target and no subscription.
BaseSceneRunner::BaseSceneRunner(const BaseSceneRunner& other)
    : BehaviorTreeTargetRunner<SceneTarget>(other), m_target(std::make_shared<StateProperty<::Engine::Scene>>()) {}

void BaseSceneRunner::Report(const ::Engine::Scene& scene) {
    m_target->SetValue(scene);
    Execute();
}

void SceneActiveRunner::Awake() {
    m_subscription = ::Engine::SceneManager::Current().ActiveSceneChanged.Connect(
        [this](::Engine::Scene, ::Engine::Scene current) { Report(current); });
}

void SceneLoadedRunner::Awake() {
    m_subscription =
        ::Engine::SceneManager::Current().SceneLoaded.Connect([this](::Engine::Scene scene, ::Engine::LoadSceneMode) { Report(scene); });
}

void SceneUnloadRunner::Awake() {
    m_subscription = ::Engine::SceneManager::Current().SceneUnloaded.Connect([this](::Engine::Scene scene) { Report(scene); });
}

} // namespace BehaviorTree::Engine
