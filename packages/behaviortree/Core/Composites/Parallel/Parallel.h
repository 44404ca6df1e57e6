#pragma once

#include <vector>

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Runs all children side by side:
// - OnStart starts every child; each tick ticks, in order, every child whose last
//   status is not Success (also after another child failed in the same tick);
// - answers the first recorded Failure, else Running while any child runs, else
//   Success (also with no children);
// - children are never ended before the Parallel itself: OnEnd ends all of them,
//   finished or not. Child statuses are not checked for unknown values.
class Parallel final : public Node {
public:
    explicit Parallel(NodeList children);

    void OnStart() override;
    NodeStatus Execute() override;
    void OnEnd() override;

private:
    NodeList m_childrenNodes;
    std::vector<NodeStatus> m_executionStatuses;
};

} // namespace BehaviorTree
