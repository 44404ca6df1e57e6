#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Event.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// The activity that is current or being switched to, as everyone but its owner sees it:
// the name (absent before the first request) and the change event.
class ICurrentActivityState : public virtual BehaviorTree::IReadOnlyStateProperty<std::optional<std::string>> {
public:
    using ChangedHandler = std::function<void(const std::optional<std::string>&)>;

    // The handler is called with the new value on every write, an equal value included.
    virtual Engine::Connection CurrentActivityChanged(ChangedHandler handler) = 0;
};

// The one writable current activity. Every SetValue stores the name and then raises the
// change event (the first throwing handler stops the raise and reaches the writer).
class CurrentActivityState final : public ICurrentActivityState {
public:
    std::optional<std::string> Value() const override { return m_value; }
    const std::optional<std::string>* PeekValue() const noexcept override { return &m_value; }

    void SetValue(std::optional<std::string> value) {
        m_value = std::move(value);
        m_changed.Invoke(m_value);
    }

    Engine::Connection CurrentActivityChanged(ChangedHandler handler) override {
        return m_changed.Connect(std::move(handler));
    }

private:
    std::optional<std::string> m_value;
    Engine::Event<const std::optional<std::string>&> m_changed;
};

} // namespace Client::Runtime
