#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Runs its tree at every change of the wheel progress while enabled (listening from enable to
// disable); the new value is not used. The profile is injected unless set.
class WinnersWheelProgressChangedRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelProgressChangedRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        Engine::ResolveIfUnset(m_playerProfile, container);
    }
    void OnEnable() override {
        if (!m_playerProfile || !m_playerProfile->WinnersWheelData()) return;
        Engine::Ref<WinnersWheelProgressChangedRunner> self(*this);
        m_subscription.Subscribe(m_playerProfile->WinnersWheelData()->WinnersWheelProgressChanged, [self](int) {
            if (self && self->m_tree) self->Execute();
        });
    }
    void OnDisable() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

// Runs its tree at every write of WinnersWheelActiveState while enabled. The state is injected
// unless set.
class WinnersWheelActiveRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<WinnersWheelActiveState> m_activeState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelActiveRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        Engine::ResolveIfUnset(m_activeState, container);
    }
    void OnEnable() override {
        if (!m_activeState) return;
        Engine::Ref<WinnersWheelActiveRunner> self(*this);
        m_subscription.Subscribe(m_activeState->Changed, [self] {
            if (self && self->m_tree) self->Execute();
        });
    }
    void OnDisable() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

} // namespace Client::Runtime
