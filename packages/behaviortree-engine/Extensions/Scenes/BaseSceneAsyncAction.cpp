/*
 * Carries one engine operation through a node's run: OnStart obtains and publishes it, Execute
 * polls it, and OnEnd drops this node's reference.
 */
#include "packages/behaviortree-engine/Extensions/Scenes/BaseSceneAsyncAction.h"

#include "engine/Core/Log.h"

namespace BehaviorTree::Engine {

void BaseSceneAsyncAction::OnStart() {
    m_operation = Create();
    // A null operation is written too, so the property does not keep one from an earlier run.
    if (m_process) m_process->SetValue(m_operation);
    BehaviorAction::OnStart();
}

NodeStatus BaseSceneAsyncAction::Execute() {
    if (!m_operation) return NodeStatus::Failure;
    return m_operation->IsDone() ? NodeStatus::Success : NodeStatus::Running;
}

void BaseSceneAsyncAction::OnEnd() {
    m_operation.reset();
    BehaviorAction::OnEnd();
}

SceneOperation BaseSceneAsyncAction::Checked(SceneOperation operation, std::string_view what, std::string_view scene) {
    if (!operation) ::Engine::Log::Error("{} the scene '{}' failed: the engine started no operation.", what, scene);
    return operation;
}

} // namespace BehaviorTree::Engine
