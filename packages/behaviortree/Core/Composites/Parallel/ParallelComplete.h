#pragma once

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Waits for whichever child finishes first:
// - OnStart starts every child; each tick ticks them in order and returns the
//   first result that is not Running at once (later children are not ticked then);
// - Running while every child runs, and always with no children;
// - OnEnd ends every child.
class ParallelComplete final : public Node {
public:
    explicit ParallelComplete(NodeList input);

    void OnStart() override;
    NodeStatus Execute() override;
    void OnEnd() override;

private:
    NodeList m_inputNodes;
};

} // namespace BehaviorTree
