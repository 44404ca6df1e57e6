#pragma once

#include "packages/behaviortree/Extensions/Commands/Detail/AsyncCommandNode.h"
#include "packages/commands/Commands/ICancelableAsyncCommand.h"

namespace BehaviorTree {

// ExecuteAsyncCommand over a cancelable command: a cancelled task gives Failure with
// a new TaskCanceledError in the error property, in every form. The node itself
// never calls Cancel.
template <typename... Ts>
class ExecuteCancelableAsyncCommand final
    : public Detail::BindCommand<Detail::AsyncNodeOf<true>::template type, Detail::FixedCommand<Commands::ICancelableAsyncCommand<Ts...>>>::type {
    using Base = typename Detail::BindCommand<Detail::AsyncNodeOf<true>::template type, Detail::FixedCommand<Commands::ICancelableAsyncCommand<Ts...>>>::type;

public:
    using Base::Base;
};

} // namespace BehaviorTree
