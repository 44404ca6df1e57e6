#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scenes/Scene.h"
#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace BehaviorTree::Engine {

using SceneTarget = ReadOnlyPropertyPtr<::Engine::Scene>;

// Runs its tree, built from the property of the reported scene, on a scene event of the
// engine. Subscribed from Awake to OnDestroy, whether enabled or not. On each event the
// scene is written into m_target first, then Execute decides (a refused run still leaves
// the newest scene in the target).
class BaseSceneRunner : public BehaviorTreeTargetRunner<SceneTarget> {
public:
    std::shared_ptr<StateProperty<::Engine::Scene>> m_target = std::make_shared<StateProperty<::Engine::Scene>>();

protected:
    BaseSceneRunner() = default;
    BaseSceneRunner(const BaseSceneRunner& other);

    SceneTarget Target() override { return m_target; }
    void Report(const ::Engine::Scene& scene);
    void OnDestroy() override { m_subscription.Disconnect(); }

    ::Engine::Connection m_subscription;
};

// The new active scene when the active scene changes (the previous one is ignored).
class SceneActiveRunner final : public BaseSceneRunner {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SceneActiveRunner>(*this); }

protected:
    void Awake() override;
};

// Each scene that finished loading.
class SceneLoadedRunner final : public BaseSceneRunner {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SceneLoadedRunner>(*this); }

protected:
    void Awake() override;
};

// Each scene that was unloaded.
class SceneUnloadRunner final : public BaseSceneRunner {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SceneUnloadRunner>(*this); }

protected:
    void Awake() override;
};

} // namespace BehaviorTree::Engine
