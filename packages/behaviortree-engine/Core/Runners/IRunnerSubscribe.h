#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

namespace BehaviorTree::Engine {

// An engine-event runner that code can subscribe to its event.
class IRunnerSubscribe {
public:
    virtual ~IRunnerSubscribe() = default;
    virtual void Subscribe() = 0;
};

} // namespace BehaviorTree::Engine
