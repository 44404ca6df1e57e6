#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Runners/ToggleRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree when m_toggle is switched off; switching it on does nothing.
class ToggleOffRunner final : public ToggleRunner {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ToggleOffRunner>(*this); }

protected:
    void OnNext(bool value) override {
        if (!value) ToggleRunner::OnNext(value);
    }
};

} // namespace BehaviorTree::Engine
