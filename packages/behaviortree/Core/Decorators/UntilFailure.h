#pragma once

#include "packages/behaviortree/Core/Decorators/BaseUntil.h"

namespace BehaviorTree {

// A BaseUntil awaiting Failure: target Failure ends it and answers Failure; target
// Success ends it, answers Running and restarts it at the next tick.
class UntilFailure final : public BaseUntil {
public:
    explicit UntilFailure(NodePtr target);
};

} // namespace BehaviorTree
