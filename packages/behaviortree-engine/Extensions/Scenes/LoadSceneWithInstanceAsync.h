#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>
#include <unordered_set>

#include "engine/Core/Event.h"
#include "engine/Scenes/Scene.h"
#include "packages/behaviortree-engine/Extensions/Scenes/BaseLoadSceneAsync.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/behaviortree/Core/State/Property/Out.h"

namespace BehaviorTree::Engine {

using ScenePropertyPtr = std::shared_ptr<IStateProperty<::Engine::Scene>>;

// A scene load that also hands the opened scene instance to the node.
// - OnStart subscribes to the engine's scene-loaded event, then starts the load.
// - A loaded scene named SceneName() whose handle no node of this family has claimed yet is
//   claimed (SceneHandleHash, shared by every such node of the application), written into
//   the scene property, and the node unsubscribes. A node that sees an instance claimed by
//   another stays subscribed and takes the next one: two nodes loading the same name each
//   get their own instance.
// - OnEnd forgets the operation and unsubscribes.
class BaseLoadSceneWithInstanceAsync : public BaseSceneAsyncAction {
public:
    void OnStart() override;
    void OnEnd() override;

    // Handles of every scene instance handed out while the application runs; only grows.
    static std::unordered_set<int>& SceneHandleHash();

protected:
    BaseLoadSceneWithInstanceAsync(ScenePropertyPtr scene, SceneOperationProperty process)
        : BaseSceneAsyncAction(std::move(process)), m_scene(std::move(scene)) {}

    virtual std::string SceneName() const = 0;
    void OnSceneLoaded(const ::Engine::Scene& scene, ::Engine::LoadSceneMode mode);

    ScenePropertyPtr m_scene;

private:
    ::Engine::Connection m_loaded;
};

// A fixed scene name loaded in its own mode.
class LoadSceneWithInstanceAsync final : public BaseLoadSceneWithInstanceAsync {
public:
    LoadSceneWithInstanceAsync(std::string sceneName, ScenePropertyPtr scene,
                               ::Engine::LoadSceneMode sceneMode = ::Engine::LoadSceneMode::Additive,
                               SceneOperationProperty process = nullptr);
    // The scene is written into a new property, handed back through Out(variable).
    LoadSceneWithInstanceAsync(std::string sceneName, Out<::Engine::Scene> scene,
                               ::Engine::LoadSceneMode sceneMode = ::Engine::LoadSceneMode::Additive,
                               SceneOperationProperty process = nullptr);

protected:
    SceneOperation Create() override;
    std::string SceneName() const override { return m_sceneName; }

private:
    ::Engine::LoadSceneMode m_sceneMode;
    std::string m_sceneName;
};

// The scene name read from a property (at OnStart and at every scene-loaded event); takes
// the first loaded scene of that name, claimed or not.
class LoadSceneWithInstanceFromPropertyAsync final : public BaseLoadSceneAsync {
public:
    LoadSceneWithInstanceFromPropertyAsync(ReadOnlyPropertyPtr<std::string> sceneName, ScenePropertyPtr instance,
                                           ::Engine::LoadSceneMode loadMode = ::Engine::LoadSceneMode::Additive,
                                           SceneOperationProperty process = nullptr)
        : BaseLoadSceneAsync(loadMode, std::move(process)), m_sceneName(std::move(sceneName)), m_scene(std::move(instance)) {}

    void OnStart() override;
    void OnEnd() override;

protected:
    std::string SceneName() const override;
    void OnSceneLoaded(const ::Engine::Scene& scene, ::Engine::LoadSceneMode mode);

private:
    ReadOnlyPropertyPtr<std::string> m_sceneName;
    ScenePropertyPtr m_scene;
    ::Engine::Connection m_loaded;
};

} // namespace BehaviorTree::Engine
