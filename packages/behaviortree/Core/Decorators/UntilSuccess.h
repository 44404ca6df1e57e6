#pragma once

#include "packages/behaviortree/Core/Decorators/BaseUntil.h"

namespace BehaviorTree {

// A BaseUntil awaiting Success: target Success ends it and answers Success; target
// Failure ends it, answers Running and restarts it at the next tick.
class UntilSuccess final : public BaseUntil {
public:
    explicit UntilSuccess(NodePtr target);
};

} // namespace BehaviorTree
