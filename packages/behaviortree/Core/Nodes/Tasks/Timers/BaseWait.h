#pragma once

#include <chrono>

#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace BehaviorTree {

// Holds its tree for Milliseconds(), read once per activation.
// - OnStart: deadline = now + Milliseconds() rounded to whole milliseconds (halves
//   away from zero), held at the ends of the clock's range: a wait too long for the
//   clock never ends, one too far below zero ends like any negative wait. NaN
//   raises ArgumentOutOfRangeError.
// - Execute: Success once the clock is strictly past the deadline, else Running.
//   So a negative wait succeeds at the first tick, and a wait of 0 ms at the first
//   tick after the clock moved.
// - OnEnd: nothing.
// Time is the monotonic clock of ::Engine::Clock::Get(): changing the device's
// calendar time neither shortens nor stalls a wait.
class BaseWait : public BehaviorAction {
public:
    void OnStart() override;
    NodeStatus Execute() override;

protected:
    BaseWait() = default;
    virtual double Milliseconds() const = 0;

private:
    std::chrono::nanoseconds m_wait{0};
};

} // namespace BehaviorTree
