#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// True from the moment a removal or collect starts hiding the chip until the pool hands
// the chip out again; a plain holder without a change event.
class ChipHidingState final : public BehaviorTree::Engine::ComponentStateProperty<bool> {
public:
    bool Value() const override { return m_value; }
    void SetValue(bool value) override { m_value = value; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipHidingState>(*this); }

private:
    bool m_value = false;
};

} // namespace Client::Runtime
