#pragma once

#include "packages/behaviortree/Core/Nodes/Tasks/Timers/BaseWait.h"

namespace BehaviorTree {

// A BaseWait of a fixed number of milliseconds.
class Wait final : public BaseWait {
public:
    explicit Wait(double milliseconds) : m_milliseconds(milliseconds) {}

protected:
    double Milliseconds() const override { return m_milliseconds; }

private:
    double m_milliseconds;
};

} // namespace BehaviorTree
