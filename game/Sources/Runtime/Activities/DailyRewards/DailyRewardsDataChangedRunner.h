#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Runs its tree at every DailyRewardsDataChanged of the profile's ladder record while enabled
// (subscribed in OnEnable, unsubscribed in OnDisable); a run still going meets the runner's
// repeat rule (m_stopOnRepeat). Start throws AssertionError when no tree is set; without one
// a change runs nothing, and what a run throws is logged, never passed to the record's writer.
// The profile is injected unless set.
class DailyRewardsDataChangedRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyRewardsDataChangedRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { m_changed.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
