#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Runners/ToggleRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree when m_toggle is switched on; switching it off does nothing.
class ToggleOnRunner final : public ToggleRunner {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ToggleOnRunner>(*this); }

protected:
    void OnNext(bool value) override {
        if (value) ToggleRunner::OnNext(value);
    }
};

} // namespace BehaviorTree::Engine
