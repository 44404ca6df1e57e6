#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Ui/EventTrigger.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree on any event of any entry m_eventTrigger holds when the runner is created;
// entries added later are not listened to. The listeners go when the runner is destroyed.
class EventTriggerRunner final : public PlainTreeRunner {
public:
    ::Engine::Ref<::Engine::EventTrigger> m_eventTrigger;

    EventTriggerRunner() = default;
    EventTriggerRunner(const EventTriggerRunner& other) : PlainTreeRunner(other), m_eventTrigger(other.m_eventTrigger) {}

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<EventTriggerRunner>(*this); }

protected:
    void Awake() override;
    void OnDestroy() override { m_listeners.clear(); }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        PlainTreeRunner::RemapReferences(map);
        map.Remap(m_eventTrigger);
    }

private:
    std::vector<::Engine::Connection> m_listeners;
};

} // namespace BehaviorTree::Engine
