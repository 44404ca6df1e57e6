#pragma once

#include "packages/behaviortree/Extensions/Commands/Detail/SyncCommandNode.h"
#include "packages/commands/Commands/ICommand.h"

namespace BehaviorTree {

// ExecuteCommand over a command read from a property at every tick, so a command
// swapped between two runs is seen by the next one. A property that yields no
// command fails the run with NullReferenceError. Forms: <>, <TOutput>, <TInput, TOutput>.
template <typename... Ts>
class ExecuteCommandFromState final
    : public Detail::BindCommand<Detail::SyncCommandNode, Detail::CommandFromState<Commands::ICommand<Ts...>>>::type {
    static_assert(sizeof...(Ts) <= 2, "ExecuteCommandFromState takes at most one input");
    using Base = typename Detail::BindCommand<Detail::SyncCommandNode, Detail::CommandFromState<Commands::ICommand<Ts...>>>::type;

public:
    using Base::Base;
};

} // namespace BehaviorTree
