#pragma once

#include "packages/behaviortree/Extensions/Commands/Detail/AsyncCommandNode.h"
#include "packages/commands/Commands/INoResponseAsyncCommand.h"

namespace BehaviorTree {

// Waits for an asynchronous command without a result, fixed when built.
// Constructor: (command, input properties..., cancellation source = none, error = none).
// Success when the task completes or is cancelled; Failure with the fault in the
// error property when it faults. Forms: one to three inputs.
template <typename... Ts>
class ExecuteNoResponseAsyncCommand final
    : public Detail::BindCommand<Detail::AsyncNodeOf<false>::template type, Detail::FixedCommand<Commands::INoResponseAsyncCommand<Ts...>>>::type {
    using Base = typename Detail::BindCommand<Detail::AsyncNodeOf<false>::template type, Detail::FixedCommand<Commands::INoResponseAsyncCommand<Ts...>>>::type;

public:
    using Base::Base;
};

} // namespace BehaviorTree
