#pragma once

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree::BehaviorTreeExtensions {

// A node that, at every tick, starts `node` on a new BehaviorTreeRunner(updateInterval)
// without waiting and succeeds at once. The detached run gives `node` its OnStart and
// first tick inside that tick, then ticks it once per interval until it finishes; the
// enclosing tree never sees its outcome. A fault of the detached run is logged. While a
// detached run of the same graph is still going, a new one is refused with a warning.
NodePtr EndWithOtherRunner(NodePtr node, int updateInterval);

} // namespace BehaviorTree::BehaviorTreeExtensions
