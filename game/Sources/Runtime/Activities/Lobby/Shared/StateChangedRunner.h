#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// While enabled, runs its tree at every Changed of a lobby state (its argument ignored). The
// state is injected unless set.
template <typename TState>
class StateChangedRunner : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<TState> m_state;

protected:
    StateChangedRunner() = default;
    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        Engine::ResolveIfUnset(m_state, container);
    }
    void OnEnable() override {
        if (!m_state) return;
        Engine::Ref<StateChangedRunner> self(*this);
        m_changed.Subscribe(m_state->Changed, [self](const auto&...) {
            if (self) self->Execute();
        });
    }
    void OnDisable() override { m_changed.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
