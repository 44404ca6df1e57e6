#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// The requests the dispatcher serves, held by components of its scene and written by the
// dispatcher's commands. Plain values, no change events.

// A reload of the current activity is asked for.
class ReloadActivityState final : public BehaviorTree::Engine::ComponentStateProperty<bool> {
public:
    bool m_value = false;

    bool Value() const override { return m_value; }
    const bool* PeekValue() const noexcept override { return &m_value; }
    void SetValue(bool value) override { m_value = value; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReloadActivityState>(*this); }
};

// The activity to unload; absent when no unload is asked for.
class UnloadActivityState final : public BehaviorTree::Engine::ComponentStateProperty<std::optional<std::string>> {
public:
    std::optional<std::string> m_value;

    std::optional<std::string> Value() const override { return m_value; }
    const std::optional<std::string>* PeekValue() const noexcept override { return &m_value; }
    void SetValue(std::optional<std::string> value) override { m_value = std::move(value); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UnloadActivityState>(*this); }
};

} // namespace Client::Runtime
