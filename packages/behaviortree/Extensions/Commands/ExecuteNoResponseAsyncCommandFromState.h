#pragma once

#include "packages/behaviortree/Extensions/Commands/Detail/AsyncCommandNode.h"
#include "packages/commands/Commands/INoResponseAsyncCommand.h"

namespace BehaviorTree {

// ExecuteNoResponseAsyncCommand over a command read from a property at every start.
// One input only.
template <typename... Ts>
class ExecuteNoResponseAsyncCommandFromState final
    : public Detail::BindCommand<Detail::AsyncNodeOf<false>::template type, Detail::CommandFromState<Commands::INoResponseAsyncCommand<Ts...>>>::type {
    using Base = typename Detail::BindCommand<Detail::AsyncNodeOf<false>::template type, Detail::CommandFromState<Commands::INoResponseAsyncCommand<Ts...>>>::type;
    static_assert(sizeof...(Ts) == 1, "ExecuteNoResponseAsyncCommandFromState takes one input");

public:
    using Base::Base;
};

} // namespace BehaviorTree
