#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Starts its tree (BaseRunner::Execute, with its repeat rule) on every write of the current
// activity, an equal name included, but only while the tree's scene object is active in the
// hierarchy. It listens from its injection (it may sit on an inactive object) until it is
// destroyed; a copy listens once it is injected itself.
class ChangeCurrentActivityRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    ChangeCurrentActivityRunner() = default;
    ChangeCurrentActivityRunner(const ChangeCurrentActivityRunner& other) : PlainTreeRunner(other) {}

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ChangeCurrentActivityRunner>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnDestroy() override { m_subscription.Disconnect(); }

private:
    void OnCurrentActivityChanged();

    Engine::Connection m_subscription;
};

} // namespace Client::Runtime
