#pragma once

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

// The milestone track's tree of the calendar window (day-complete effect, slider fill,
// chests), built when the window starts and run as its last start-up step.
class IDailyChallengeProgressTree {
public:
    virtual ~IDailyChallengeProgressTree() = default;
    virtual BehaviorTree::NodePtr ProgressTree() = 0;
};

} // namespace Client::Runtime
