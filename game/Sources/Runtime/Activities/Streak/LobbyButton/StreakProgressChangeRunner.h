#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Runs its tree again at every StreakProgressChanged of the profile's streak (a streak
// installed, joined or finished, a reward claimed, the previous progress stored; not a counted
// win): subscribed from its creation (Awake) until it is destroyed. With m_stopOnRepeat a run
// still going is stopped first. The profile is resolved from the scene unless set.
class StreakProgressChangeRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakProgressChangeRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        Engine::ResolveIfUnset(m_playerProfile, container);
    }
    void Awake() override {
        if (!m_playerProfile || !m_playerProfile->Streak()) return;
        Engine::Ref<StreakProgressChangeRunner> self(*this);
        m_subscription.Subscribe(m_playerProfile->Streak()->StreakProgressChanged, [self] {
            if (self && self->m_tree) self->Execute();
        });
    }
    void OnDestroy() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

} // namespace Client::Runtime
