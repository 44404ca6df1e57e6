#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

class PiggyBankChangedState;

// Runs its tree at every PiggyBankChangedState.Changed while enabled (subscribed in OnEnable,
// unsubscribed in OnDisable); a run still going meets the runner's repeat rule. Without a tree
// an event runs nothing; what a run throws is logged, never passed to the state's writer. The
// state is injected unless set.
class PiggyBankStateChangedRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<PiggyBankChangedState> m_piggyBankChangedState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PiggyBankStateChangedRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { m_changed.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
