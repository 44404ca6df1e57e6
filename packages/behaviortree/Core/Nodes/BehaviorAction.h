#pragma once

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Abstract base of every leaf that does work (ActionNode, FuncNode, task, wait
// and command nodes, the game's own leaves). Adds nothing to Node.
class BehaviorAction : public Node {
protected:
    BehaviorAction() = default;
};

} // namespace BehaviorTree
