/*
 * Ties the tree to the scene manager's event for the time between OnEnable and OnDisable.
 */
#include "game/Sources/Runtime/System/Input/ActiveSceneChangedRunner.h"

#include "engine/App/Runtime.h"
#include "engine/Scenes/SceneManager.h"

namespace Client::Runtime {

void ActiveSceneChangedRunner::OnEnable() {
    // The lambda holds a bare this, so the connection must not outlive the runner.
    m_subscription = Engine::SceneManager::Current().ActiveSceneChanged.Connect([this](Engine::Scene, Engine::Scene) { Execute(); });
}

} // namespace Client::Runtime
