#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Starts its tree at every write of ConnectionLostState while the runner is enabled
// (subscribed in OnEnable, unsubscribed in OnDisable). The state is injected unless set.
class ConnectionLostRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<ConnectionLostState> m_connectionLostState;

    ConnectionLostRunner() = default;
    ConnectionLostRunner(const ConnectionLostRunner& other)
        : PlainTreeRunner(other), m_connectionLostState(other.m_connectionLostState) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ConnectionLostRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { m_subscription.Disconnect(); }

private:
    Engine::Connection m_subscription;
};

} // namespace Client::Runtime
