#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree every time the component is enabled, the first time included.
class OnEnableRunner final : public PlainTreeRunner {
protected:
    void OnEnable() override { Execute(); }
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<OnEnableRunner>(*this); }
};

} // namespace BehaviorTree::Engine
