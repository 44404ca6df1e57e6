#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string_view>

#include "engine/Scenes/AsyncOperation.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Engine {

using SceneOperation = std::shared_ptr<::Engine::AsyncOperation>;
using SceneOperationProperty = std::shared_ptr<IStateProperty<SceneOperation>>;

// A leaf over one asynchronous scene load or unload of the engine.
// - OnStart: Create() starts the operation; it is kept and, when a process property was
//   given, written into it.
// - Execute: Running until the operation is done, then Success (its outcome is the
//   engine's). When the engine started no operation (an unknown scene, a scene not open),
//   Create has logged why and every tick answers Failure.
// - OnEnd: forgets the operation without cancelling it; a running load or unload goes on.
class BaseSceneAsyncAction : public BehaviorAction {
public:
    void OnStart() override;
    NodeStatus Execute() override;
    void OnEnd() override;

protected:
    explicit BaseSceneAsyncAction(SceneOperationProperty process) : m_process(std::move(process)) {}

    // Starts the engine operation; null when the engine started none.
    virtual SceneOperation Create() = 0;

    // For Create: logs "<what> the scene '<scene>' failed: ..." when `operation` is null.
    static SceneOperation Checked(SceneOperation operation, std::string_view what, std::string_view scene);

private:
    SceneOperationProperty m_process;
    SceneOperation m_operation;
};

} // namespace BehaviorTree::Engine
