#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "engine/Scenes/Scene.h"
#include "packages/behaviortree-engine/Extensions/Scenes/BaseSceneAsyncAction.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree::Engine {

// Loads the scene named SceneName() in the node's load mode (see BaseSceneAsyncAction).
// Every open of a plain scene is a new instance: loading a name that is open opens it again.
class BaseLoadSceneAsync : public BaseSceneAsyncAction {
protected:
    BaseLoadSceneAsync(::Engine::LoadSceneMode sceneMode, SceneOperationProperty process)
        : BaseSceneAsyncAction(std::move(process)), m_sceneMode(sceneMode) {}

    SceneOperation Create() override;
    virtual std::string SceneName() const = 0;

    ::Engine::LoadSceneMode m_sceneMode;
};

// A fixed scene name.
class LoadSceneAsync final : public BaseLoadSceneAsync {
public:
    explicit LoadSceneAsync(std::string sceneName, ::Engine::LoadSceneMode loadMode = ::Engine::LoadSceneMode::Additive,
                            SceneOperationProperty process = nullptr)
        : BaseLoadSceneAsync(loadMode, std::move(process)), m_sceneName(std::move(sceneName)) {}

protected:
    std::string SceneName() const override { return m_sceneName; }

private:
    std::string m_sceneName;
};

// The scene name read from a property once, at OnStart.
class LoadSceneFromPropertyAsync final : public BaseLoadSceneAsync {
public:
    explicit LoadSceneFromPropertyAsync(ReadOnlyPropertyPtr<std::string> scene,
                                        ::Engine::LoadSceneMode loadMode = ::Engine::LoadSceneMode::Additive,
                                        SceneOperationProperty process = nullptr)
        : BaseLoadSceneAsync(loadMode, std::move(process)), m_scene(std::move(scene)) {}

protected:
    std::string SceneName() const override;

private:
    ReadOnlyPropertyPtr<std::string> m_scene;
};

} // namespace BehaviorTree::Engine
