#pragma once

#include "packages/behaviortree/Core/Nodes/NodeStatus.h"

namespace BehaviorTree {

// Raised by drivers that branch on a child's status when the child answers a value
// other than Success, Failure or Running: ArgumentOutOfRangeError naming the value.
[[noreturn]] void ThrowUnexpectedStatus(NodeStatus status);

} // namespace BehaviorTree
