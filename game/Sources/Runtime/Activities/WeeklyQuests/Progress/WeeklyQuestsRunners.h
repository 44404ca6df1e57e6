#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

namespace Detail {

// Runs its tree at every `Event` of the week's record while enabled (added when enabled,
// removed when disabled); with `SkipWhileRunning` not while its instruction reads Running.
// The profile is injected unless set.
template <Engine::Event<> WeeklyQuests::*Event, bool SkipWhileRunning>
class WeeklyQuestsEventRunner : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;

protected:
    WeeklyQuestsEventRunner() = default;
    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        Engine::ResolveIfUnset(m_playerProfile, container);
    }
    void OnEnable() override {
        if (!m_playerProfile || !m_playerProfile->WeeklyQuests()) return;
        Engine::Ref<WeeklyQuestsEventRunner> self(*this);
        m_subscription.Subscribe((*m_playerProfile->WeeklyQuests()).*Event, [self] {
            if (!self || !self->m_tree) return;
            if (SkipWhileRunning && self->Status() == BehaviorTree::NodeStatus::Running) return;
            self->Execute();
        });
    }
    void OnDisable() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

} // namespace Detail

// The progress display's runner: at every progress change of a quest, unless the display runs.
class WeeklyQuestsProgressUpdatedRunner final : public Detail::WeeklyQuestsEventRunner<&WeeklyQuests::QuestsProgressUpdated, true> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestsProgressUpdatedRunner>(*this); }
};

// The lobby badge's runner: at every change of the week, a quest or a chest.
class WeeklyQuestsUpdatedRunner final : public Detail::WeeklyQuestsEventRunner<&WeeklyQuests::QuestsUpdated, false> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestsUpdatedRunner>(*this); }
};

} // namespace Client::Runtime
