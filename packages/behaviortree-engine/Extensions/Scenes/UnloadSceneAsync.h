#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "engine/Scenes/Scene.h"
#include "packages/behaviortree-engine/Extensions/Scenes/BaseSceneAsyncAction.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree::Engine {

// Scene unloads (see BaseSceneAsyncAction). A scene that is not open, or already being
// unloaded, gives no operation: logged, and the node answers Failure.
// - UnloadSceneByNameAsync: the first open scene of a fixed name.
// - UnloadSceneByPropertyNameAsync: the same, the name read at OnStart.
// - UnloadSceneByInstanceAsync: a fixed scene.
// - UnloadSceneByPropertyInstanceAsync: the scene read at OnStart.
class UnloadSceneByNameAsync final : public BaseSceneAsyncAction {
public:
    explicit UnloadSceneByNameAsync(std::string sceneName, SceneOperationProperty process = nullptr)
        : BaseSceneAsyncAction(std::move(process)), m_sceneName(std::move(sceneName)) {}

protected:
    SceneOperation Create() override;

private:
    std::string m_sceneName;
};

class UnloadSceneByPropertyNameAsync final : public BaseSceneAsyncAction {
public:
    explicit UnloadSceneByPropertyNameAsync(ReadOnlyPropertyPtr<std::string> sceneName, SceneOperationProperty process = nullptr)
        : BaseSceneAsyncAction(std::move(process)), m_sceneName(std::move(sceneName)) {}

protected:
    SceneOperation Create() override;

private:
    ReadOnlyPropertyPtr<std::string> m_sceneName;
};

class UnloadSceneByInstanceAsync final : public BaseSceneAsyncAction {
public:
    explicit UnloadSceneByInstanceAsync(::Engine::Scene sceneInstance, SceneOperationProperty process = nullptr)
        : BaseSceneAsyncAction(std::move(process)), m_sceneInstance(std::move(sceneInstance)) {}

protected:
    SceneOperation Create() override;

private:
    ::Engine::Scene m_sceneInstance;
};

class UnloadSceneByPropertyInstanceAsync final : public BaseSceneAsyncAction {
public:
    explicit UnloadSceneByPropertyInstanceAsync(ReadOnlyPropertyPtr<::Engine::Scene> sceneInstance,
                                                SceneOperationProperty process = nullptr)
        : BaseSceneAsyncAction(std::move(process)), m_sceneInstance(std::move(sceneInstance)) {}

protected:
    SceneOperation Create() override;

private:
    ReadOnlyPropertyPtr<::Engine::Scene> m_sceneInstance;
};

} // namespace BehaviorTree::Engine
