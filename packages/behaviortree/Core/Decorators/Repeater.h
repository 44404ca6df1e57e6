#pragma once

#include "packages/behaviortree/Core/Decorators/BaseRepeater.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

namespace BehaviorTree {

// A BaseRepeater over a count given as a plain int (fixed when built) or as an int
// property, read before every repetition, so raising it during an activation adds
// repetitions. A null count property raises NullReferenceError at the first tick.
class Repeater final : public BaseRepeater {
public:
    Repeater(Arg<int> repeatCount, NodePtr target);

protected:
    int RepeatCount() const override { return m_repeatCount.Get(); }

private:
    Arg<int> m_repeatCount;
};

} // namespace BehaviorTree
