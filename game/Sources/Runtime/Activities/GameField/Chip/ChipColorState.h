#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// The symbol of one chip; a plain holder without a change event.
class ChipColorState final : public BehaviorTree::Engine::ComponentStateProperty<Chip> {
public:
    Chip Value() const override { return m_value; }
    void SetValue(Chip value) override { m_value = value; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipColorState>(*this); }

private:
    Chip m_value = u'\0';
};

} // namespace Client::Runtime
