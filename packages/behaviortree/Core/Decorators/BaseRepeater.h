#pragma once

#include "packages/behaviortree/Core/Nodes/Node.h"

namespace BehaviorTree {

// Runs the target RepeatCount() times per activation (the count is read again
// before every repetition):
// - target Success: ends it and starts the next repetition within the same tick;
//   after the last one answers Success. A count of 0 or less: Success, target unused.
// - target Failure: ends it and answers Failure.
// - target Running: answers Running; the same repetition goes on at the next tick.
// - another value throws ArgumentOutOfRangeError.
// The target is started lazily at the first tick of a repetition. OnEnd resets the
// count of repetitions but does not end a running target.
class BaseRepeater : public Node {
public:
    NodeStatus Execute() override;
    void OnStart() override { m_isStart = true; }
    void OnEnd() override { m_currentIndex = 0; }

protected:
    explicit BaseRepeater(NodePtr target);
    virtual int RepeatCount() const = 0;

private:
    NodePtr m_target;
    int m_currentIndex = 0;
    bool m_isStart = false;
};

} // namespace BehaviorTree
