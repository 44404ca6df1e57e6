#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// The coin amount a screen's coins counter shows (0 at first). Every write stores the value
// and then raises Changed, which the counter's label follows.
class SoftCurrencyCounterViewState final : public BehaviorTree::Engine::ComponentStateProperty<int> {
public:
    int Value() const override { return m_value; }
    void SetValue(int value) override {
        m_value = value;
        m_changed.event.Invoke();
    }

    Engine::Event<>& Changed() noexcept { return m_changed.event; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SoftCurrencyCounterViewState>(*this); }

private:
    // A copy (a cloned scene object) keeps the value and starts without listeners.
    struct ChangedEvent {
        Engine::Event<> event;
        ChangedEvent() = default;
        ChangedEvent(const ChangedEvent&) {}
        ChangedEvent& operator=(const ChangedEvent&) { return *this; }
    };

    int m_value = 0;
    ChangedEvent m_changed;
};

} // namespace Client::Runtime
