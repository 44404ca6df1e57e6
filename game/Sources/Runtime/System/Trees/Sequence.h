#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime::TreeNodes {

// A Sequence of the steps, in order.
inline BehaviorTree::NodePtr Sequence(BehaviorTree::NodeList steps) {
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime::TreeNodes
