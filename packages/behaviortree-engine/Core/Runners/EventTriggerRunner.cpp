/*
 * Connects both kinds of trigger runner at Awake: each trigger entry gets a listener that calls
 * Execute, and the runner keeps the connections.
 */
#include "packages/behaviortree-engine/Core/Runners/EventTriggerRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventTriggersRunner.h"

namespace BehaviorTree::Engine {

namespace {
template <typename TRunner>
void Listen(TRunner& runner, ::Engine::EventTrigger& trigger, std::vector<::Engine::Connection>& listeners) {
    for (auto& entry : trigger.triggers)
        listeners.push_back(entry.callback.Connect([self = ::Engine::Ref<TRunner>(&runner)](::Engine::BaseEventData&) {
            // Looked up through a Ref at each event, so a runner that is gone is skipped.
            if (TRunner* live = self.Get()) live->Execute();
        }));
}
} // namespace

void EventTriggerRunner::Awake() { Listen(*this, *m_eventTrigger, m_listeners); }

void EventTriggersRunner::Awake() {
    for (const auto& trigger : m_triggers) Listen(*this, *trigger, m_listeners);
}

} // namespace BehaviorTree::Engine
