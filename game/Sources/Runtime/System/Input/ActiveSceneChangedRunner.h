#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Core/Event.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Runs its tree at every change of the active scene heard while it is enabled; changes made
// while it was disabled are not replayed.
class ActiveSceneChangedRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ActiveSceneChangedRunner>(*this); }
    ActiveSceneChangedRunner() = default;
    ActiveSceneChangedRunner(const ActiveSceneChangedRunner& other) : PlainTreeRunner(other) {}

protected:
    void OnEnable() override;
    void OnDisable() override { m_subscription.Disconnect(); }

private:
    Engine::Connection m_subscription;
};

} // namespace Client::Runtime
