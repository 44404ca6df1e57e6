#pragma once

#include <cstdint>

namespace BehaviorTree {

// The result of one tick. No node of the framework produces any other value;
// drivers that branch on a child's status throw ArgumentOutOfRangeError for one.
enum class NodeStatus : std::uint8_t {
    Success = 0, // finished and succeeded
    Failure = 1, // finished and failed
    Running = 2, // not finished: tick again
};

} // namespace BehaviorTree
