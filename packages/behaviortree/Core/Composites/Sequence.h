#pragma once

#include "packages/behaviortree/Core/Composites/Composite.h"

namespace BehaviorTree {

// Runs its children in order (see BaseComposite):
// - the first Failure is returned; Running while the current child runs;
// - Success when every child succeeded, or when there are none.
// Children that succeed at once all run within one tick.
class Sequence final : public Composite {
public:
    explicit Sequence(NodeList input) : Composite(std::move(input)) {}

protected:
    NodeStatus Transition() const override { return NodeStatus::Success; }
};

} // namespace BehaviorTree
