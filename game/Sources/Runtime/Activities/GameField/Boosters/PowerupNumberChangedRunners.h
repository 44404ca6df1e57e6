/*
 * Ties the profile's booster count events to tree runs. The template takes the event as a pointer
 * to a PlayerProfile member, so a concrete class only names its event and supplies Clone. Inject
 * has to find the profile before OnEnable can subscribe, and OnDisable ends the subscription.
 */
#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Starts its tree whenever the profile raises the changed event of one booster count, so the
// button redraws. Listens while enabled; the profile comes from the scene unless set.
template <ProfileEvent<int> PlayerProfile::*Changed>
class PowerupNumberChangedRunner : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;

    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    }

protected:
    void OnEnable() override {
        // Without a profile nothing is subscribed, and one set later is not noticed until the next
        // enable.
        if (!m_playerProfile) return;
        // The handler tests its Ref before starting the tree and ignores the event's int argument.
        m_subscription.Subscribe((*m_playerProfile).*Changed, [self = Engine::Ref<PowerupNumberChangedRunner>(this)](int) {
            if (self) self->Execute();
        });
    }
    // Also runs after an enable that found no profile, when there is nothing to drop.
    void OnDisable() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

class HammerPowerupsNumberChangedRunner final : public PowerupNumberChangedRunner<&PlayerProfile::HammerPowerupsNumberChanged> {
public:
    // Clone stays in the concrete class because make_shared must name the exact type to copy.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HammerPowerupsNumberChangedRunner>(*this); }
};

class ShufflePowerupNumberChangedRunner final : public PowerupNumberChangedRunner<&PlayerProfile::ShufflePowerupsNumberChanged> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShufflePowerupNumberChangedRunner>(*this); }
};

class HandPowerupNumberChangedRunner final : public PowerupNumberChangedRunner<&PlayerProfile::HandPowerupsNumberChanged> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HandPowerupNumberChangedRunner>(*this); }
};

} // namespace Client::Runtime
