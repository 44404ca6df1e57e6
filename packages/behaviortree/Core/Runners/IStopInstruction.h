#pragma once

#include <memory>

namespace BehaviorTree {

// Stops the run in progress.
class IStopInstruction {
public:
    virtual ~IStopInstruction() = default;
    virtual void Stop() = 0;
};

using StopInstructionPtr = std::shared_ptr<IStopInstruction>;

} // namespace BehaviorTree
