#pragma once

#include "packages/behaviortree/Core/Composites/Composite.h"

namespace BehaviorTree {

// Tries its children in order (see BaseComposite):
// - the first Success is returned; Running while the current child runs;
// - Failure when every child failed, or when there are none.
class Selector final : public Composite {
public:
    explicit Selector(NodeList input) : Composite(std::move(input)) {}

protected:
    NodeStatus Transition() const override { return NodeStatus::Failure; }
};

} // namespace BehaviorTree
