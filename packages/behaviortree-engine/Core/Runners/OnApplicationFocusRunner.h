#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree when the application gains focus; losing focus does nothing.
class OnApplicationFocusRunner final : public PlainTreeRunner {
protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus) Execute();
    }
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<OnApplicationFocusRunner>(*this); }
};

} // namespace BehaviorTree::Engine
