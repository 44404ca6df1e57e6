#pragma once

#include <memory>
#include <vector>

#include "packages/behaviortree/Core/Nodes/INodeExecutable.h"

namespace BehaviorTree {

// A tree node. For one activation its driver calls OnStart once, Execute once per
// tick while it answers Running, and OnEnd once after Success or Failure. A driver
// that is ended while the node runs may call OnEnd early; every node accepts that
// at any moment after OnStart. Nodes are shared through std::shared_ptr.
class INode : public INodeExecutable {
public:
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;
};

using NodePtr = std::shared_ptr<INode>;
using NodeList = std::vector<NodePtr>;

} // namespace BehaviorTree
