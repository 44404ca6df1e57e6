#pragma once

#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/BaseWait.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree {

// A BaseWait whose length is read from a property at each OnStart: a change during
// the wait does not move the deadline; the next activation uses the new value.
// A null property raises NullReferenceError at OnStart.
class WaitState final : public BaseWait {
public:
    explicit WaitState(ReadOnlyPropertyPtr<double> milliseconds) : m_milliseconds(std::move(milliseconds)) {}

protected:
    double Milliseconds() const override { return ::Engine::Deref(m_milliseconds, "WaitState milliseconds").Value(); }

private:
    ReadOnlyPropertyPtr<double> m_milliseconds;
};

} // namespace BehaviorTree
