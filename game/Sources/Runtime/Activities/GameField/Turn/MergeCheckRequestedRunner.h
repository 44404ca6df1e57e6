/*
 * Turns a written flag into a turn: while the component is enabled, a change that leaves the
 * shared state true executes the referenced runner. The state has to be assigned before enabling,
 * since OnEnable without one subscribes to nothing; the runner is looked up at each change and may
 * be set later.
 */
#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"

namespace Client::Runtime {

// Runs the move-chips runner (the one runner that carries every turn) each time
// MergeCheckRequestedState is written true; subscribed while enabled.
class MergeCheckRequestedRunner final : public Engine::Behaviour {
public:
    std::shared_ptr<MergeCheckRequestedState> m_mergeCheckRequestedState;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_moveChipsRunner;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MergeCheckRequestedRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_moveChipsRunner); }

protected:
    void OnEnable() override {
        if (!m_mergeCheckRequestedState) return;
        m_subscription.Subscribe(m_mergeCheckRequestedState->Changed, [self = Engine::Ref<MergeCheckRequestedRunner>(this)] {
            // The turn tree's first node writes false to this same state, so the value check keeps
            // that write from starting another turn.
            if (self->m_mergeCheckRequestedState->Value() && self->m_moveChipsRunner) self->m_moveChipsRunner->Execute();
        });
    }
    void OnDisable() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

} // namespace Client::Runtime
