#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree when the component is created (Awake).
class AwakeRunner final : public PlainTreeRunner {
protected:
    void Awake() override { Execute(); }
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<AwakeRunner>(*this); }
};

} // namespace BehaviorTree::Engine
