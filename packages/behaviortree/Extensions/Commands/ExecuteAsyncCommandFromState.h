#pragma once

#include "packages/behaviortree/Extensions/Commands/Detail/AsyncCommandNode.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace BehaviorTree {

// ExecuteAsyncCommand over a command read from a property at every start. A property
// that yields no command raises NullReferenceError from OnStart.
template <typename... Ts>
class ExecuteAsyncCommandFromState final
    : public Detail::BindCommand<Detail::AsyncNodeOf<(sizeof...(Ts) > 0)>::template type, Detail::CommandFromState<Commands::IAsyncCommand<Ts...>>>::type {
    using Base = typename Detail::BindCommand<Detail::AsyncNodeOf<(sizeof...(Ts) > 0)>::template type, Detail::CommandFromState<Commands::IAsyncCommand<Ts...>>>::type;

public:
    using Base::Base;
};

} // namespace BehaviorTree
