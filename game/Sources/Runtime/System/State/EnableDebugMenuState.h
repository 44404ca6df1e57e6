#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// The developer tools' switch, held by a component of the scene that binds it: off unless
// something switches it on; never saved, no change event.
class EnableDebugMenuState final : public BehaviorTree::Engine::ComponentStateProperty<bool> {
public:
    bool m_value = false;

    bool Value() const override { return m_value; }
    const bool* PeekValue() const noexcept override { return &m_value; }
    void SetValue(bool value) override { m_value = value; }
    void EnableDebugMenu() { m_value = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<EnableDebugMenuState>(*this); }
};

} // namespace Client::Runtime
