#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree once, before the component's first frame update.
class StartRunner final : public PlainTreeRunner {
protected:
    void Start() override { Execute(); }
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<StartRunner>(*this); }
};

} // namespace BehaviorTree::Engine
