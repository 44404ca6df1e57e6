#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Runs its tree when the application loses focus; regaining focus does nothing.
class OnApplicationLostFocusRunner final : public PlainTreeRunner {
public:
    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<OnApplicationLostFocusRunner>(*this);
    }

protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) Execute();
    }
};

} // namespace BehaviorTree::Engine
