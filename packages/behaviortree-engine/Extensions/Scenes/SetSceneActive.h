#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Scenes/Scene.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree::Engine {

// Leaves that make a scene the engine's active one. Each Execute asks the scene manager to
// activate the scene and answers Success whatever it answers (an unknown or unloaded scene
// is refused and logged by the engine).
// - SetSceneActive: the first open scene of a fixed name, looked up at each run.
// - SetSceneStateActive: the same, the name read from a property at each run.
// - SetSceneInstanceActive: a fixed scene.
// - SetSceneInstanceStateActive: the scene read from a property at each run.
class SetSceneActive final : public BehaviorAction {
public:
    explicit SetSceneActive(std::string scene) : m_scene(std::move(scene)) {}
    NodeStatus Execute() override;

private:
    std::string m_scene;
};

class SetSceneStateActive final : public BehaviorAction {
public:
    explicit SetSceneStateActive(ReadOnlyPropertyPtr<std::string> sceneName) : m_sceneName(std::move(sceneName)) {}
    NodeStatus Execute() override;

private:
    ReadOnlyPropertyPtr<std::string> m_sceneName;
};

class SetSceneInstanceActive final : public BehaviorAction {
public:
    explicit SetSceneInstanceActive(::Engine::Scene scene) : m_scene(std::move(scene)) {}
    NodeStatus Execute() override;

private:
    ::Engine::Scene m_scene;
};

class SetSceneInstanceStateActive final : public BehaviorAction {
public:
    explicit SetSceneInstanceStateActive(ReadOnlyPropertyPtr<::Engine::Scene> scene) : m_scene(std::move(scene)) {}
    NodeStatus Execute() override;

private:
    ReadOnlyPropertyPtr<::Engine::Scene> m_scene;
};

} // namespace BehaviorTree::Engine
