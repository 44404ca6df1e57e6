/*
 * Builds the error for an unknown node status, printing the value as an integer because it has no
 * name.
 */
#include "packages/behaviortree/Core/Nodes/UnexpectedStatus.h"

#include <string>

#include "engine/Core/Errors.h"

namespace BehaviorTree {

void ThrowUnexpectedStatus(NodeStatus status) {
    throw ::Engine::ArgumentOutOfRangeError("Node status " + std::to_string(static_cast<int>(status)) +
                                          " is none of Success, Failure, Running.");
}

} // namespace BehaviorTree
