#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Never starts by itself: code calls Execute (for example as a command).
class ComponentBehaviorTreeRunner final : public PlainTreeRunner {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ComponentBehaviorTreeRunner>(*this); }
};

} // namespace BehaviorTree::Engine
