#pragma once

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// The ordered-composite engine behind Sequence, Selector and RandomSelector.
// - Children run one at a time, in order; each is started at its turn and ended as
//   soon as it finishes, within the tick.
// - A child answering Transition() lets the composite move on to the next child in
//   the same tick; any other finished result is returned at once. After the last
//   child (or with none) the composite answers Transition().
// - Running is returned at once; the same child is ticked at the next tick.
// - A value outside the three statuses throws ArgumentOutOfRangeError.
// - OnEnd ends the current child only if it was started and not yet ended, and goes
//   back to the first child. An exception leaves the position where it was.
class BaseComposite : public Node {
public:
    NodeStatus Execute() override;
    void OnStart() override;
    void OnEnd() override;

protected:
    BaseComposite() = default;

    virtual int NodesCount() const = 0;
    // The child result that moves the composite on to its next child.
    virtual NodeStatus Transition() const = 0;
    // The child at a position, 0 <= index < NodesCount().
    virtual INode& At(int index) = 0;

private:
    int m_index = 0;
    bool m_isStart = false;
    bool m_isEnded = false;
};

} // namespace BehaviorTree
