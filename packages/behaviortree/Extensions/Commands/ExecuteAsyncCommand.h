#pragma once

#include "packages/behaviortree/Extensions/Commands/Detail/AsyncCommandNode.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace BehaviorTree {

// Runs an asynchronous command, fixed when built, as a leaf that waits for it.
// Type parameters as IAsyncCommand. Constructor: (command, input properties...,
// output property (forms with a result), cancellation source = none, error = none).
// Inputs and the token are taken at OnStart; the task is polled at every tick:
// Running, then Success (output written) or Failure (the fault in the error property).
// A cancelled task gives Success in the form without a result, and Failure with a new
// TaskCanceledError in the error property in the forms with one. Ending the node
// never cancels the command; the source belongs to whoever built the node.
template <typename... Ts>
class ExecuteAsyncCommand final
    : public Detail::BindCommand<Detail::AsyncNodeOf<(sizeof...(Ts) > 0)>::template type, Detail::FixedCommand<Commands::IAsyncCommand<Ts...>>>::type {
    using Base = typename Detail::BindCommand<Detail::AsyncNodeOf<(sizeof...(Ts) > 0)>::template type, Detail::FixedCommand<Commands::IAsyncCommand<Ts...>>>::type;

public:
    using Base::Base;
};

} // namespace BehaviorTree
