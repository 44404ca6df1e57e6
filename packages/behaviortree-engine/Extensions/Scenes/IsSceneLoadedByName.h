#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree::Engine {

// True when the first open scene named SceneName() (exact comparison, in the engine's list
// order) is loaded; false while it still loads and when no open scene has the name. The
// list count and SceneName() are read again for each scene compared.
class BaseIsSceneLoadedByName : public BehaviorCondition {
public:
    bool Check() override;

protected:
    BaseIsSceneLoadedByName() = default;
    virtual std::string SceneName() const = 0;
};

class IsSceneLoadedByName final : public BaseIsSceneLoadedByName {
public:
    explicit IsSceneLoadedByName(std::string scene) : m_sceneName(std::move(scene)) {}

protected:
    std::string SceneName() const override { return m_sceneName; }

private:
    std::string m_sceneName;
};

class IsSceneLoadedByNameState final : public BaseIsSceneLoadedByName {
public:
    explicit IsSceneLoadedByNameState(ReadOnlyPropertyPtr<std::string> scene) : m_scene(std::move(scene)) {}

protected:
    std::string SceneName() const override;

private:
    ReadOnlyPropertyPtr<std::string> m_scene;
};

} // namespace BehaviorTree::Engine
