#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Ui/EventTrigger.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree on any event of any entry of every trigger in m_triggers (in list order)
// held when the runner is created. The listeners go when the runner is destroyed.
class EventTriggersRunner final : public PlainTreeRunner {
public:
    std::vector<::Engine::Ref<::Engine::EventTrigger>> m_triggers;

    EventTriggersRunner() = default;
    EventTriggersRunner(const EventTriggersRunner& other) : PlainTreeRunner(other), m_triggers(other.m_triggers) {}

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<EventTriggersRunner>(*this); }

protected:
    void Awake() override;
    void OnDestroy() override { m_listeners.clear(); }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        PlainTreeRunner::RemapReferences(map);
        for (auto& trigger : m_triggers) map.Remap(trigger);
    }

private:
    std::vector<::Engine::Connection> m_listeners;
};

} // namespace BehaviorTree::Engine
