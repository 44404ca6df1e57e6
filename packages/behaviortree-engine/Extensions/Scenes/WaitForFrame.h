#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree/Core/Nodes/Tasks/Timers/BaseWait.h"

namespace BehaviorTree::Engine {

// Waits, in clock time from OnStart, as long as the engine's last frame lasted (its delta
// time, read once at OnStart): the wait follows the previous frame's length, not a count
// of frames.
class WaitForFrame final : public BaseWait {
protected:
    double Milliseconds() const override;
};

// The same with the length of the engine's fixed step.
class WaitForTheFixedUpdate final : public BaseWait {
protected:
    double Milliseconds() const override;
};

} // namespace BehaviorTree::Engine
